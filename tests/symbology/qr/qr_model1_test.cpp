// QR code model 1: golden symbols worked out separately (golden/qr_model1_golden.py), the
// symbol structure, the capacities of the QR capacity table, and reading back with a current
// ZXing-C++.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "symbology/qr/qr_encoder.h"
#include "symbology/qr/qr_model1.h"
#include "symbology/qr/qr_model1_layout.h"
#include "symbology/qr/qr_model1_tables.h"
#include "symbology/qr/qr_capacity.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt {
namespace {

constexpr char kLevels[] = "LMQH";

struct Golden {
  QByteArray text;
  ModuleMatrix matrix;
};

Golden ReadGolden(int version, int level) {
  QFile file(QStringLiteral(QUILLET_QR_GOLDEN "/qr_model1_v%1_%2.txt")
                 .arg(version)
                 .arg(QChar::fromLatin1(kLevels[level])));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
  Golden golden{lines.at(0), ModuleMatrix(static_cast<int>(lines.size() - 1),
                                          static_cast<int>(lines.at(1).size()))};
  for (int r = 1; r < lines.size(); ++r) {
    for (int c = 0; c < lines.at(r).size(); ++c) {
      golden.matrix.setDark(r - 1, c, lines.at(r).at(c) == '#');
    }
  }
  return golden;
}

TEST(QrModel1, Versions1And14AtEveryLevelEqualTheGoldenSymbols) {
  for (const int version : {1, 14}) {
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE(testing::Message() << "version " << version << " level " << kLevels[level]);
      const Golden golden = ReadGolden(version, level);
      ASSERT_EQ(golden.matrix.rows(), QrModel1Size(version));
      EXPECT_EQ(EncodeQrModel1(golden.text, true, level, version), golden.matrix);
      // The automatic version is the same: the golden texts fill their versions.
      const QrSymbol symbol = EncodeQr({QrModel::Model1, static_cast<int16_t>(level), golden.text});
      EXPECT_EQ(symbol.status, kQrMade);
      EXPECT_EQ(symbol.matrix, golden.matrix);
    }
  }
}

// Reads the format bits back from one of the two copies and finds level and mask.
std::pair<int, int> FormatOf(const ModuleMatrix& m, bool second) {
  const int n = m.rows();
  int bits = 0;
  for (int i = 0; i < 15; ++i) {
    bool dark = false;
    if (!second) {
      dark = i <= 5 ? m.isDark(i, 8) : i == 6 ? m.isDark(7, 8) : i == 7 ? m.isDark(8, 8)
                                      : i == 8 ? m.isDark(8, 7) : m.isDark(8, 14 - i);
    } else {
      dark = i < 8 ? m.isDark(8, n - 1 - i) : m.isDark(n - 15 + i, 8);
    }
    bits |= (dark ? 1 : 0) << i;
  }
  for (int level = 0; level < 4; ++level) {
    for (int mask = 0; mask < 8; ++mask) {
      if (QrModel1FormatBits(level, mask) == bits) {
        return {level, mask};
      }
    }
  }
  return {-1, -1};
}

TEST(QrModel1, EveryVersionHasFindersTimingFormatAndExtensionPatterns) {
  for (int version = 1; version <= kQrModel1Versions; ++version) {
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE(testing::Message() << "version " << version << " level " << level);
      const ModuleMatrix m = EncodeQrModel1("12345", false, level, version);
      const int n = QrModel1Size(version);
      ASSERT_EQ(m.rows(), n);
      ASSERT_EQ(m.columns(), n);
      for (const auto& [top, left] : {std::pair{0, 0}, {0, n - 7}, {n - 7, 0}}) {
        for (int i = 0; i < 7; ++i) {
          EXPECT_TRUE(m.isDark(top, left + i) && m.isDark(top + 6, left + i));
          EXPECT_TRUE(m.isDark(top + i, left) && m.isDark(top + i, left + 6));
        }
        EXPECT_FALSE(m.isDark(top + 1, left + 1));
        EXPECT_TRUE(m.isDark(top + 3, left + 3));
      }
      for (int i = 8; i < n - 8; ++i) {
        EXPECT_EQ(m.isDark(6, i), i % 2 == 0);
        EXPECT_EQ(m.isDark(i, 6), i % 2 == 0);
      }
      EXPECT_TRUE(m.isDark(n - 8, 8));
      const auto first = FormatOf(m, false);
      EXPECT_EQ(first.first, level);
      EXPECT_EQ(FormatOf(m, true), first);
      // Two extension patterns for every two versions, half on the right edge, half on the
      // bottom edge: outer line dark, inner line light.
      const QrModel1Layout layout = QrModel1LayoutFor(version);
      EXPECT_EQ(layout.extensions.size(), static_cast<size_t>(version / 2 * 2));
      for (const QrCodewordBlock& block : layout.extensions) {
        for (const auto& [row, column] : block.modules()) {
          EXPECT_EQ(m.isDark(row, column), block.lying ? row == n - 1 : column == n - 1);
        }
      }
      EXPECT_GE(layout.codewords.size(),
                static_cast<size_t>(QrModel1BlocksFor(version, level).totalCodewords()));
    }
  }
}

TEST(QrModel1, PatternsAndCodewordBlocksCoverEveryModuleOnce) {
  for (int version = 1; version <= kQrModel1Versions; ++version) {
    const int n = QrModel1Size(version);
    std::vector<int> uses(static_cast<size_t>(n * n), 0);
    const auto use = [&](int row, int column) { ++uses[static_cast<size_t>(row * n + column)]; };
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        use(r, c);          // finders with their separators
        use(r, n - 1 - c);
        use(n - 1 - r, c);
      }
    }
    for (int i = 8; i < n - 8; ++i) {
      use(6, i);  // timing
      use(i, 6);
    }
    for (int i = 0; i <= 5; ++i) {
      use(i, 8);  // format information round the top-left finder
      use(8, i);
    }
    use(7, 8);
    use(8, 8);
    use(8, 7);
    for (int i = 0; i < 8; ++i) {
      use(8, n - 1 - i);  // and its second copy, with the dark module
      use(n - 1 - i, 8);
    }
    const QrModel1Layout layout = QrModel1LayoutFor(version);
    for (const auto* blocks : {&layout.codewords, &layout.extensions}) {
      for (const QrCodewordBlock& block : *blocks) {
        for (const auto& [row, column] : block.modules()) {
          use(row, column);
        }
      }
    }
    EXPECT_EQ(std::count(uses.begin(), uses.end(), 1), n * n) << "version " << version;
  }
}

// Whether `characters` characters of one mode (digits, capitals, lowercase bytes or kanji) make
// a symbol of that version and level.
bool Fits(QrMode mode, int characters, int version, int level) {
  QByteArray data;
  switch (mode) {
    case QrMode::Numeric: data = QByteArray(characters, '7'); break;
    case QrMode::Alphanumeric: data = QByteArray(characters, 'Q'); break;
    case QrMode::Byte: data = QByteArray(characters, 'q'); break;
    case QrMode::Kanji:
      for (int i = 0; i < characters; ++i) data += "\x8a\xbf";  // 漢 in the Japanese code page
      break;
  }
  return !EncodeQrModel1(data, mode == QrMode::Kanji, level, version).isEmpty();
}

TEST(QrModel1, CapacitiesEqualTheQrCapacityTable) {
  InitQrCapTable();
  constexpr int16_t kModel1Kind = 0;
  for (int version = 1; version <= kQrModel1Versions; ++version) {
    for (int level = 0; level < 4; ++level) {
      for (const QrMode mode : {QrMode::Numeric, QrMode::Alphanumeric, QrMode::Kanji, QrMode::Byte}) {
        SCOPED_TRACE(testing::Message() << "version " << version << " level " << level << " mode "
                                        << static_cast<int>(mode));
        // The table the data checks use holds exactly what the encoder fits: that many characters
        // encode in this version, one more does not.
        const int capacity = QrCapacity(kModel1Kind, static_cast<int16_t>(mode), static_cast<int16_t>(level),
                                        static_cast<int16_t>(version - 1));
        ASSERT_GT(capacity, 0);
        EXPECT_TRUE(Fits(mode, capacity, version, level));
        EXPECT_FALSE(Fits(mode, capacity + 1, version, level));
      }
    }
  }
}

TEST(QrModel1, AutomaticSizingTakesTheSmallestVersion) {
  // Automatic sizing takes the smallest version that holds the data.
  EXPECT_EQ(EncodeQrModel1(QByteArray(40, '1'), false, 0, 0).rows(), 21);
  EXPECT_EQ(EncodeQrModel1(QByteArray(41, '1'), false, 0, 0).rows(), 25);
  EXPECT_TRUE(EncodeQrModel1(QByteArray(1168, '1'), false, 0, 0).isEmpty());
  EXPECT_TRUE(EncodeQrModel1({}, false, 0, 0).isEmpty());
  EXPECT_TRUE(EncodeQrModel1("1", false, 4, 0).isEmpty());
  EXPECT_TRUE(EncodeQrModel1("1", false, 0, 15).isEmpty());
}

TEST(QrModel1, CurrentZxingReadsEveryVersionAndLevel) {
  InitQrCapTable();
  struct Case {
    QByteArray data;
    bool byteData;
    int version;
    int level;
  };
  std::vector<Case> cases;
  for (int version = 1; version <= kQrModel1Versions; ++version) {
    for (int level = 0; level < 4; ++level) {
      // Every version full of digits, so that every codeword carries data.
      QByteArray digits;
      const int capacity = QrCapacity(0, static_cast<int16_t>(QrMode::Numeric), static_cast<int16_t>(level),
                                      static_cast<int16_t>(version - 1));
      for (int i = 0; i < capacity; ++i) {
        digits += static_cast<char>('0' + (i * 7 + version) % 10);
      }
      cases.push_back({digits, false, version, level});
    }
  }
  // Kanji and mixed text ("QR漢字コード" in the Japanese code page), and 8-bit bytes.
  const QByteArray kanji("QR\x8a\xbf\x8e\x9a\x83\x52\x81\x5b\x83\x68", 12);
  cases.push_back({kanji, false, 2, 1});
  cases.push_back({QByteArray("label\x01\xff\x80 42", 11), true, 3, 3});

  std::vector<QImage> pictures;
  for (const Case& c : cases) {
    const QrSymbol symbol = EncodeQr({QrModel::Model1, static_cast<int16_t>(c.level), c.data,
                                      c.byteData, static_cast<int16_t>(c.version)});
    ASSERT_EQ(symbol.status, kQrMade);
    pictures.push_back(test::Picture(symbol.matrix, QrQuietZone(QrModel::Model1, false)));
  }
  // Model 1 has no version information, which only the reader's pure-image path does without.
  const auto read = test::ReadWithZxingWasm(pictures, {.pure = true, .formats = {}});
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    ASSERT_TRUE(read[i].has_value());
    EXPECT_EQ(read[i]->identifier, QStringLiteral("]Q0"));  // model 1
    EXPECT_EQ(read[i]->version, QString::number(cases[i].version));
    EXPECT_EQ(read[i]->ecLevel, QChar::fromLatin1(kLevels[cases[i].level]));
    EXPECT_EQ(read[i]->bytes, cases[i].data);
  }
  EXPECT_EQ(read[cases.size() - 2]->text, QStringLiteral("QR漢字コード"));
}

}  // namespace
}  // namespace qlt
