// The open box's thumbnail of one document file, read into the box's own document and drawn
// while another document is edited (a part moved, with its undo step) and printed: the
// thumbnail shows the file's parts alone, the same as when drawn by itself; the edited document,
// its undo step and its printed pages are the same as without the thumbnail; and the current
// document and the program's other documents stay as they were.

#include <gtest/gtest.h>

#include <utility>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <vector>

#include "core/document.h"
#include "render/document_preview.h"
#include "services/document_saving.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "platform/picture/picture_file.h"
#include "platform/work_folder.h"
#include "render/file_preview.h"
#include "render/label_snapshot.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/folder_contents.h"
#include "core/page_edit.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_undo_history.h"
#include "tests/support/raster_ink.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

constexpr double kPreviewBoxTwips = 3000;  // the open box's picture

PartsRec QrCode(const QString& name, const QString& data, double x, double y) {
  PartsRec code = MakePart(PartKind::kBar2D, name, 0, x, y, 0, 0);
  code.iBar2DKind = 1;
  code.iCellSize = 10;
  code.iErrLevel = 1;
  code.bQuietZone = 1;
  code.sBar2DData = data;
  return code;
}

PartsRec Box(const QString& name, int16_t order, double x, double y, double w, double h) {
  PartsRec box = MakePart(PartKind::kBox, name, order, x, y, w, h);
  box.iBackMode = 1;
  box.dLineWidth = 2;
  return box;
}

// The symbol in the picture, cut out with a white margin.
std::optional<DecodedSymbol> ReadQr(const QImage& picture) {
  const QRect ink = InkBox(picture);
  if (ink.isEmpty()) return std::nullopt;
  QImage symbol(ink.size() + QSize(80, 80), QImage::Format_RGB32);
  symbol.fill(Qt::white);
  QPainter painter(&symbol);
  painter.drawImage(QPoint(40, 40), picture.copy(ink));
  painter.end();
  return ReadWithZxing(symbol, u"QRCode"_s);
}

class ThumbnailBesideEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
    InitCtrlCodeTable();
    SetBarTypeNames(1);
    printers_.add(u"Doc"_s, {FakePrintSystem::paper("A4", 9, 21000, 29700)}).dpi = 300;
    printers_.defaultName = u"Doc"_s;

    // The file the box previews: a QR code, a box and a picture, written through a document of
    // its own.
    Document file;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    PartsRec image = MakePart(PartKind::kImage, u"PICTURE"_s, 2, 2000, 200, 600, 300);
    image.embedded = EncodePicture(picture, PictureSaveFormat::kBmp);
    PutParts(file, {QrCode(u"FILE QR"_s, u"FILE-B"_s, 200, 200), Box(u"FILE BOX"_s, 1, 2000, 900, 600, 300), image});
    EditPageInfo(file, setPage);
    sizeSymbols(file);
    file.setPath(folder_.filePath(u"other.qlt"_s));
    ASSERT_EQ(SaveDocument(file, kSaveModeSave), std::optional<int16_t>(0));
    filePath_ = file.path();

    // The document being edited, owned here as a window owns its own.
    edited_.setTitle(u"form0"_s);
    PutParts(edited_, {Box(u"EDITED BOX"_s, 0, 100, 100, 800, 400),
                       QrCode(u"EDITED QR"_s, u"DOCUMENT-A"_s, 1500, 300)});
    EditPageInfo(edited_, setPage);
    sizeSymbols(edited_);
    run_.pages = true;
    run_.count = u"1"_s;
    printer_.pagePixels = QSize(800, 450);
  }
  void TearDown() override { ResetGlobals(); }

  // One 2.4 x 1.2 inch label on A4 of the printer "Doc".
  static void setPage(PageInfo& page) {
    page.sPriName = u"Doc"_s;
    page.iPaperNo = 9;
    page.iOrientation = 1;
    page.iDPI = 300;
    SetLabelGrid(page, 1, 1, 3456, 1728, 0, 0);
  }

  // Its symbols sized as the editor's canvas sizes them, from their pictures.
  static void sizeSymbols(Document& doc) {
    const LabelSnapshot sized = TakeLabelSnapshot(doc, SnapshotUse::kPrint);
    for (int16_t n = 0; n < CountParts(std::as_const(doc).partList()); ++n) {
      if (std::as_const(doc).part(n).iKind != PartKind::kBar2D) continue;
      doc.refreshPart(n, [&](PartsRec& part) { part = sized.parts.at(static_cast<std::size_t>(n)); });
    }
  }

  // The thumbnail of the file as the open box draws it, read into `preview`.
  QImage thumbnail(Document& preview) const {
    QString comment;
    EXPECT_EQ(LoadPreviewDocument(preview, filePath_, comment), 0);
    QImage picture(260, 260, QImage::Format_RGB32);
    picture.fill(Qt::white);
    EXPECT_EQ(DrawFilePreview(preview, picture, FilePreviewPercent(kPreviewBoxTwips, preview.pageInfo())), 0);
    return picture;
  }

  // The pages of one run of the edited document.
  std::vector<QImage> print() {
    printer_ = RecordingJobPrinter();
    printer_.pagePixels = QSize(800, 450);
    PrintDataSet data(edited_);
    data.SetDispColumnTitle();
    data.FillPrintDataGrid(0);
    const RecordingMessageSink sink;
    PrintJobRun(run_.request(), data, printer_, run_).start();
    EXPECT_TRUE(sink.shown.empty());
    return printer_.pages;
  }

  QTemporaryDir folder_;
  PrivateFolders folders_;
  FakePrintSystem printers_;
  Document edited_;
  // The edited document's window, whose steps undo keeps.
  RecordingUndoHistory undo_{&edited_};
  QString filePath_;
  ScriptedRun run_;
  RecordingJobPrinter printer_;
};

TEST_F(ThumbnailBesideEditingTest, TheThumbnailAndTheEditedAndPrintedDocumentKeepToTheirOwnParts) {
  Document alone;
  const QImage drawnAlone = thumbnail(alone);
  const std::optional<DecodedSymbol> fileSymbol = ReadQr(drawnAlone);
  ASSERT_TRUE(fileSymbol.has_value());
  EXPECT_EQ(fileSymbol->text, u"FILE-B"_s);

  // An edit of the document: the box moved, with its undo step.
  edited_.editPart(0, UndoChoice::kStep, [](PartsRec& part) {
    part.dPosi_X += 300;
    SetGeometryFromSize(part);
  });
  ASSERT_EQ(undo_.steps().size(), 1u);
  ASSERT_EQ(undo_.steps()[0].document, &edited_);
  ASSERT_EQ(undo_.steps()[0].n, 0);
  ASSERT_EQ(undo_.steps()[0].op, UndoOp::kChange);
  edited_.setSelected(1, true);

  const std::vector<QImage> printedAlone = print();
  ASSERT_EQ(printedAlone.size(), 1u);
  const std::optional<DecodedSymbol> editedSymbol = ReadQr(printedAlone[0]);
  ASSERT_TRUE(editedSymbol.has_value());
  EXPECT_EQ(editedSymbol->text, u"DOCUMENT-A"_s);

  const std::vector<PartsRec> editedParts = PartsOf(edited_);
  const PageInfo editedPage = edited_.pageInfo();
  const PartFlags editedSelection = edited_.selectFlag();
  const std::deque<UndoHistory::Step> steps = undo_.steps();
  const PartsRec before = steps[0].before;
  const PartsRec after = steps[0].after;
  const QMap<QString, QByteArray> workFiles = FolderContents(WorkFolder::path());

  // The box previews the file while the edited document's pages are drawn.
  Document preview;
  QImage drawnWhilePrinting;
  run_.onPage = [&](int page) {
    if (page != 1) return;
    drawnWhilePrinting = thumbnail(preview);
  };
  const std::vector<QImage> printedBeside = print();

  // The thumbnail: the file's parts, as drawn alone.
  EXPECT_TRUE(drawnWhilePrinting == drawnAlone);
  ASSERT_EQ(CountParts(preview.partList()), 3);
  EXPECT_EQ(preview.part(0).sPartsName, u"FILE QR"_s);
  EXPECT_EQ(preview.part(1).sPartsName, u"FILE BOX"_s);

  // The edited document's pages, parts, page, selection and undo step: as without it.
  ASSERT_EQ(printedBeside.size(), printedAlone.size());
  EXPECT_TRUE(printedBeside[0] == printedAlone[0]);
  EXPECT_EQ(ReadQr(printedBeside[0])->text, u"DOCUMENT-A"_s);
  EXPECT_EQ(PartsOf(edited_), editedParts);
  EXPECT_TRUE(edited_.pageInfo() == editedPage);
  EXPECT_EQ(edited_.selectFlag(), editedSelection);
  EXPECT_TRUE(undo_.steps() == steps);
  EXPECT_EQ(after.dPosi_X - before.dPosi_X, 300);

  EXPECT_EQ(FolderContents(WorkFolder::path()), workFiles) << "no work file for the preview or the print";
}

}  // namespace
}  // namespace qlt::test
