// QR code model 2 and Micro QR through the QR encoder, read back by ZXing-C++ and by
// a current ZXing-C++; the control's settings: level, version, text against byte data, quiet zone.

#include <gtest/gtest.h>

#include "symbology/qr/qr_encoder.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt {
namespace {

// "QR漢字コード" and ten kanji, in the Japanese code page.
const QByteArray kKanjiText("QR\x8a\xbf\x8e\x9a\x83\x52\x81\x5b\x83\x68", 12);
const QByteArray kTenKanji = QByteArray("\x8a\xbf\x8e\x9a", 4).repeated(5);

TEST(QrModel2, ZxingReadsVersionsAndLevels) {
  struct Case {
    QByteArray data;
    int16_t level;
    int16_t version;
  };
  const Case cases[] = {
      {"HELLO QUILLET", 0, 1},     {"0123456789012345", 1, 2},  {"https://example.com/a?b=c", 2, 5},
      {QByteArray(110, 'x'), 3, 10}, {QByteArray(900, '4'), 1, 25}, {"small data, large symbol", 3, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.left(20).toStdString());
    const QrSymbol symbol = EncodeQr({QrModel::Model2, c.level, c.data, true, c.version});
    ASSERT_EQ(symbol.status, kQrMade);
    EXPECT_EQ(symbol.matrix.rows(), 17 + 4 * c.version);
    const auto read = test::ReadWithZxing(test::Picture(symbol.matrix), QStringLiteral("QRCode"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, QString::fromLatin1(c.data));
  }
}

TEST(QrModel2, TextUsesKanjiModeAndByteDataDoesNot) {
  const QrSymbol text = EncodeQr({QrModel::Model2, 1, kKanjiText, false, 0});
  ASSERT_EQ(text.status, kQrMade);
  const auto read = test::ReadWithZxing(test::Picture(text.matrix), QStringLiteral("QRCode"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, QStringLiteral("QR漢字コード"));
  // Version 1-L holds ten kanji in kanji mode but only 17 bytes.
  EXPECT_EQ(EncodeQr({QrModel::Model2, 0, kTenKanji, false, 1}).status, kQrMade);
  EXPECT_EQ(EncodeQr({QrModel::Model2, 0, kTenKanji, true, 1}).status, kQrNotMade);
}

TEST(QrModel2, RequestsThatCannotBeMetAreNotMade) {
  EXPECT_EQ(EncodeQr({QrModel::Model2, 3, QByteArray(20, '1'), true, 1}).status, kQrNotMade);
  EXPECT_EQ(EncodeQr({QrModel::Model2, 4, "1", true, 0}).status, kQrNotMade);
  EXPECT_EQ(EncodeQr({QrModel::Model2, 0, "1", true, 41}).status, kQrNotMade);
  EXPECT_EQ(EncodeQr({QrModel::Model2, 0, {}, true, 0}).status, kQrNotMade);
  EXPECT_EQ(EncodeQr({QrModel::Model2, 3, QByteArray(3000, 'x'), true, 0}).status, kQrNotMade);
}

TEST(MicroQr, CurrentZxingReadsEveryVersionAndItsLevels) {
  struct Case {
    QByteArray data;
    int16_t level;
    int16_t version;
    bool byteData;
    QString readVersion;
    QString readLevel;
  };
  const std::vector<Case> cases = {
      {"12345", 0, 1, true, "M1", "L"},  // M1 only detects errors
      {"AB12", 0, 2, true, "M2", "L"},
      {"AB12", 1, 2, true, "M2", "M"},
      {"quillet", 0, 3, true, "M3", "L"},
      {"qr", 1, 3, true, "M3", "M"},
      {"QUILLET M4", 0, 4, true, "M4", "L"},
      {"Label 4", 2, 4, true, "M4", "Q"},
      {QByteArray(kTenKanji.left(12)), 0, 3, false, "M3", "L"},  // six kanji: kanji mode only
  };
  std::vector<QImage> pictures;
  for (const Case& c : cases) {
    const QrSymbol symbol = EncodeQr({QrModel::Micro, c.level, c.data, c.byteData, c.version});
    ASSERT_EQ(symbol.status, kQrMade) << c.data.toStdString();
    EXPECT_EQ(symbol.matrix.rows(), 9 + 2 * c.version);
    pictures.push_back(test::Picture(symbol.matrix, QrQuietZone(QrModel::Micro, false)));
  }
  const auto read = test::ReadWithZxingWasm(pictures);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    ASSERT_TRUE(read[i].has_value());
    EXPECT_EQ(read[i]->format, QStringLiteral("MicroQRCode"));
    EXPECT_EQ(read[i]->version, cases[i].readVersion);
    EXPECT_EQ(read[i]->bytes, cases[i].data);
    if (cases[i].version > 1) {
      EXPECT_EQ(read[i]->ecLevel, cases[i].readLevel);
    }
  }
}

TEST(MicroQr, LevelsAndSizesItDoesNotHaveAreNotMade) {
  EXPECT_EQ(EncodeQr({QrModel::Micro, 3, "1", true, 0}).status, kQrNotMade);   // no H
  EXPECT_EQ(EncodeQr({QrModel::Micro, 2, "1", true, 1}).status, kQrNotMade);   // M1 with Q
  EXPECT_EQ(EncodeQr({QrModel::Micro, 0, "1", true, 5}).status, kQrNotMade);
  EXPECT_EQ(EncodeQr({QrModel::Micro, 0, QByteArray(36, '1'), true, 0}).status, kQrNotMade);
  EXPECT_EQ(EncodeQr({QrModel::Micro, 0, QByteArray(6, '1'), true, 1}).status, kQrNotMade);
}

TEST(QrQuietZone, FourModulesForQrTwoForMicroQrNoneWhenOff) {
  EXPECT_EQ(QrQuietZone(QrModel::Model1, false), 4);
  EXPECT_EQ(QrQuietZone(QrModel::Model2, false), 4);
  EXPECT_EQ(QrQuietZone(QrModel::Micro, false), 2);
  for (const QrModel model : {QrModel::Model1, QrModel::Model2, QrModel::Micro}) {
    EXPECT_EQ(QrQuietZone(model, true), 0);
  }
}

}  // namespace
}  // namespace qlt
