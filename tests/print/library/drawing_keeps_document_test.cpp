// Print runs, the preview and the bitmap export draw from a snapshot of the document and never
// on the document: a document held at 150 %, printed turned, keeps every part record to the
// bit; the same labels printed twice give the same page rasters byte for byte; and a document
// without pictures gets no file written into the work folder.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "content/linked_data.h"
#include "content/parts_text.h"
#include "core/document.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "platform/work_folder.h"
#include "print/print_job.h"
#include "print/run_numbering.h"
#include "render/preview_page_renderer.h"
#include "symbology/bar_type_names.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/every_kind_document.h"
#include "core/page_edit.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

// The geometry of a record as bits, so that values that compare equal but differ in a bit
// (a zero of the other sign) differ here.
std::vector<uint64_t> GeometryBits(const PartsRec& part) {
  std::vector<uint64_t> bits;
  for (const double value : {part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dPrevPosi_X,
                             part.dPrevPosi_Y, part.dPrevPosi_X2, part.dPrevPosi_Y2, part.dSize_W, part.dSize_H}) {
    bits.push_back(std::bit_cast<uint64_t>(value));
  }
  return bits;
}

bool SameBytes(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.format() == b.format() && a.sizeInBytes() == b.sizeInBytes() &&
         std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

// Every file under the folder with its size and last change.
QStringList FilesUnder(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo file(it.next());
    files << QStringLiteral("%1 %2 %3")
                 .arg(file.filePath())
                 .arg(file.size())
                 .arg(file.lastModified().toMSecsSinceEpoch());
  }
  files.sort();
  return files;
}

class DrawingKeepsDocumentTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    InitMessages();
    SetBarTypeNames(1);
    test::AddDocumentPrinter(printers_, doc_).dpi = 300;
    run_.pages = false;
    run_.count = QStringLiteral("6");
    printer_.pagePixels = QSize(1400, 1100);
  }

  // A run of the scripted count; the messages it showed.
  std::vector<MessageRequest> print() {
    PrintDataSet data = test::FilledPrintData(doc_);
    test::RecordingMessageSink sink;
    test::StartRun(run_, data, printer_);
    return sink.shown;
  }

  std::vector<PartsRec> records() const {
    const PartList parts = doc_.partList();
    return {parts.begin(), parts.begin() + CountParts(parts)};
  }

  test::ScriptedRun run_;
  test::RecordingJobPrinter printer_;
  QTemporaryDir folder_;
};

TEST_F(DrawingKeepsDocumentTest, ARunAPreviewAndAnExportLeaveEveryRecordToTheBit) {
  EditPageInfo(doc_, [&](PageInfo& page) { page.iReversal = 1; });
  test::PutEveryKindDocument(doc_, test::WriteEveryKindPicture(folder_.path()));
  // The data steps of a run that belong to the document: the per-print data and the count mode
  // stored, the linked parts following their sources, the print data of every part, and at its
  // end, the run having stored per-print data, the linked parts' shown texts taken back.
  test::FilledPrintData(doc_).StorePrintData(run_.pages);
  doc_.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) { UpdateLinkedParts(edit.records(), LinkMode::kPrinting); });
  RefreshPartsText(doc_);
  SettleNumbersAfterRun(doc_, std::nullopt, true);
  const std::vector<PartsRec> before = records();
  const PageInfo page = doc_.pageInfo();

  EXPECT_TRUE(print().empty());
  ASSERT_EQ(printer_.pages.size(), 2u);
  EXPECT_FALSE(ReDrawPreview(doc_, QSize(900, 700), 150, 0).isNull());
  EXPECT_TRUE(SavePreviewBitmap(doc_, folder_.filePath(QStringLiteral("label.bmp")), 150));

  const std::vector<PartsRec> after = records();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t n = 0; n < before.size(); ++n) {
    SCOPED_TRACE(before[n].sPartsName.toStdString());
    EXPECT_TRUE(after[n] == before[n]);
    EXPECT_EQ(GeometryBits(after[n]), GeometryBits(before[n]));
  }
  EXPECT_TRUE(doc_.pageInfo() == page);
  EXPECT_EQ(doc_.zoomRate(), test::kEveryKindZoom);
}

TEST_F(DrawingKeepsDocumentTest, TheSameLabelsPrintedTwiceGiveTheSamePageRasters) {
  test::PutEveryKindDocument(doc_, test::WriteEveryKindPicture(folder_.path()));
  EXPECT_TRUE(print().empty());
  const std::vector<QImage> first = printer_.pages;
  printer_ = test::RecordingJobPrinter();
  printer_.pagePixels = QSize(1400, 1100);
  EXPECT_TRUE(print().empty());
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(printer_.pages.size(), first.size());
  for (std::size_t page = 0; page < first.size(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(SameBytes(printer_.pages[page], first[page]));
  }
}

TEST_F(DrawingKeepsDocumentTest, ARunAndAPreviewWriteNoFileIntoTheWorkFolder) {
  test::PutEveryKindDocument(doc_, QString());
  const QStringList before = FilesUnder(WorkFolder::path());
  EXPECT_TRUE(print().empty());
  EXPECT_EQ(printer_.pages.size(), 2u);
  EXPECT_FALSE(ReDrawPreview(doc_, QSize(900, 700), 100, 0).isNull());
  EXPECT_EQ(FilesUnder(WorkFolder::path()), before);
}

}  // namespace
}  // namespace qlt
