/*
 * Damages well-formed document bytes and checks that reading them either succeeds or fails with a
 * read error. SetUp builds three fixtures: the newest layout with every part kind and mode, a
 * raw-text part and embedded blocks, then two older layouts from OldDocumentWriter. Mutator,
 * seeded with a fixed number, turns a fixture into a reproducible damaged copy. The first test
 * reads each copy from memory and bounds the part count. The second writes each copy to a file,
 * opens it fully and as a preview, and requires both to give the same result.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "core/document_file_reader.h"
#include "core/document_file_writer.h"
#include "core/document.h"
#include "render/document_preview.h"
#include "core/embedded_files.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/startup_defaults.h"
#include "tests/core/old_document_writer.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_reading.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::FakePrintSystem;

// Damaged copies of well-formed documents: cut at any length, a few bytes changed anywhere,
// or a 16-bit field set to a value at the edge of its range. Whatever the damage, the reader
// answers 0 or -2, and neither it nor the sanitizers find anything worse.
class Mutator {
 public:
  // The seed fixes the whole sequence of mutations, so the index reported on failure names the
  // same damage on every run.
  explicit Mutator(uint32_t seed) : random_(seed) {}

  QByteArray mutate(const QByteArray& original) {
    QByteArray bytes = original;
    switch (pick(3)) {
      case 0:
        // pick(size) yields 0 to size-1, so a cut copy is always at least one byte shorter than
        // the fixture.
        bytes.truncate(pick(static_cast<int>(bytes.size())));
        break;
      case 1:
        // One to eight bytes are overwritten; the same position may be picked more than once.
        for (int i = pick(8) + 1; i > 0; --i) {
          bytes[pick(static_cast<int>(bytes.size()))] = static_cast<char>(pick(256));
        }
        break;
      default: {
        static constexpr int16_t kEdges[] = {-32768, -2, -1, 0, 1, 50, 51, 199, 200, 32767};
        // The position is at most size-2, so the second byte stays inside. The value is stored low
        // byte first: -2 (0xFFFE) becomes 0xFE then 0xFF.
        const int at = pick(static_cast<int>(bytes.size()) - 1);
        const int16_t value = kEdges[pick(std::size(kEdges))];
        bytes[at] = static_cast<char>(value & 0xFF);
        bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
        break;
      }
    }
    return bytes;
  }

  // For n of zero or less this returns 0 instead of building a distribution with an empty range.
  int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

 private:
  std::mt19937 random_;
};

class DocumentFileMutationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Globals are reset here and again after the fixtures are built, so each test starts from the
    // defaults.
    ResetGlobals();
    InitDefaults();
    // The printer and its A4 paper number 9 match the page record below, so the fixtures name a
    // printer that exists.
    system_.add("Office", {FakePrintSystem::paper("A4", 9, 21000, 29700)});
    system_.defaultName = QStringLiteral("Office");
    PageInfo page;
    page.sPriName = u"Office";
    page.sPaperName = u"A4";
    page.iPaperNo = 9;
    page.iDPI = 300;

    // The newest layout with every part kind and mode, followed by embedded blocks.
    std::vector<PartsRec> parts;
    for (const int16_t kind : test::kFixtureKinds) {
      for (int16_t mode = 0; mode <= 2; ++mode) {
        // The third argument is the part's index in the list.
        parts.push_back(test::FixturePart(kind, mode, static_cast<int>(parts.size())));
      }
    }
    PartsRec raw = test::FixturePart(PartKind::kText, DataMode::kFixed, static_cast<int>(parts.size()));
    raw.iRawText = 1;
    raw.abRawText = QByteArray("raw\r\ntext");
    // The first line's length is the raw text's byte count, 9 for "raw\r\ntext".
    raw.iLineLen[0] = static_cast<int16_t>(raw.abRawText.size());
    parts.push_back(raw);
    Document newest;
    newest.setPageInfo(page);
    test::PutParts(newest, parts);
    QBuffer blocks;
    blocks.open(QIODevice::WriteOnly);
    // Six blocks of 40 to 45 bytes; a failed append stops SetUp.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(AppendEmbeddedBlock(blocks, QByteArray(40 + i, 'p')));
    fixtures_.push_back(EncodeDocumentRecords(newest) + blocks.data());

    // Older layouts: fixed texts and the whole page record; ten link entries.
    std::vector<PartsRec> old;
    for (const int16_t kind : {PartKind::kText, PartKind::kBarcode, PartKind::kBox}) {
      PartsRec part = test::FixturePart(kind, DataMode::kFixed, static_cast<int>(old.size()));
      part.iLineCount = 2;
      old.push_back(part);
    }
    fixtures_.push_back(test::OldDocumentWriter(1.27f).document("01.27", 100, "c", page, old));
    fixtures_.push_back(test::OldDocumentWriter(0.3f).document("00.30", 100, "", page, old));
    ResetGlobals();
    InitDefaults();
  }
  void TearDown() override { ResetGlobals(); }

  std::vector<QByteArray> fixtures_;
  test::PrivateFolders folders_;
  test::RecordingMessageSink sink_;
  test::FakeDocumentFileHost host_;
  FakePrintSystem system_;
};

TEST_F(DocumentFileMutationTest, DamagedDocumentsReadAsDocumentsOrAsReadErrors) {
  // Each fixture is copied because QBuffer needs a modifiable QByteArray.
  for (QByteArray fixture : fixtures_) {
    QBuffer buffer(&fixture);
    buffer.open(QIODevice::ReadOnly);
    DocumentContents contents;
    // Every undamaged fixture must read cleanly, so later failures come only from the damage.
    ASSERT_EQ(ReadDocumentContents(buffer, contents), 0);
  }
  Mutator mutator(20240521);
  int results[2] = {0, 0};
  for (int i = 0; i < 3000; ++i) {
    // With three fixtures, i % 3 takes each one in turn.
    QByteArray damaged = mutator.mutate(fixtures_[static_cast<std::size_t>(i) % fixtures_.size()]);
    QBuffer buffer(&damaged);
    buffer.open(QIODevice::ReadOnly);
    DocumentContents contents;
    const int16_t result = ReadDocumentContents(buffer, contents);
    ASSERT_TRUE(result == 0 || result == -2) << "mutation " << i << " gave " << result;
    // results[0] counts successful reads and results[1] counts read errors.
    ++results[result == 0 ? 0 : 1];
    if (result == 0) {
      ASSERT_LE(contents.parts.size(), static_cast<std::size_t>(kMaxParts));
    }
  }
  // Both outcomes occur: the damage is neither all harmless nor all fatal.
  EXPECT_GT(results[0], 100);
  EXPECT_GT(results[1], 100);
}

// The whole open and the preview, with their checks and extraction, on damaged files.
TEST_F(DocumentFileMutationTest, DamagedFilesOpenOrFailCleanly) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("damaged.qlt"));
  Mutator mutator(7);
  for (int i = 0; i < 100; ++i) {
    const QByteArray damaged = mutator.mutate(fixtures_[static_cast<std::size_t>(i) % fixtures_.size()]);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged);
    file.close();
    // Globals are reset before each read so that no mutation's read affects the next.
    ResetGlobals();
    InitDefaults();
    Document doc;
    const int16_t result = test::ReadDocument(doc, path);
    ASSERT_TRUE(result == 0 || result == -2) << "mutation " << i << " gave " << result;
    if (result == -2) {
      // A failed read leaves the document with no parts.
      EXPECT_EQ(CountParts(doc.partList()), 0);
    }
    QString comment;
    Document preview;
    const int16_t previewResult = LoadPreviewDocument(preview, path, comment);
    // The preview path must reach the same verdict as the full open for every damaged file.
    ASSERT_EQ(previewResult, result) << "mutation " << i;
  }
}

}  // namespace
}  // namespace qlt
