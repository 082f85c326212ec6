// The editor as a user meets it, run on an X display (an Xvfb server of the test that starts
// this program) and driven with QTest mouse and key events on its windows. Two runs, each a
// start of the program in the same settings folder:
//
//   editor_journey build <folder> <screenshots>   a new 3 x 4 page; a numbered text, Code 128
//       and QR code, a box and a picture made through their dialogs; a URL typed where the QR
//       code's character type refuses it, and a JAN-13 of three digits refused by OK; moved,
//       resized, undone and redone; File > Close asks about the changes and is cancelled;
//       saved as <folder>/label.qlt; the program ended through File > End.
//   editor_journey reopen <folder> <screenshots>  label.qlt opened through File > Open; a print
//       to a folder that cannot be written told and leaving the serial numbers alone; 25
//       labels printed to the PDF printer (its folder is a setting the test wrote, made by the
//       print); the program ended with the changed document, answering Save.
//
// Each run checks what it can see itself: the document on the canvas equals the one read back
// from the file. The test that runs it decodes the printed pages. Screenshots of each step
// stay in <screenshots> as journey_*.png.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <gtest/gtest.h>
#include <vector>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/page_record_file.h"
#include "core/part_record_writer.h"
#include "core/parts_list.h"
#include "core/widgets/refused_keys.h"
#include "editor/document_form.h"
#include "editor/layout_canvas.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/status_panels.h"
#include "platform/pdf_printer.h"
#include "platform/resources.h"
#include "platform/settings_store.h"
#include "tests/editor/document_read_back.h"
#include "tests/editor/journey_editor.h"
#include "tests/editor/user_events.h"
#include "tests/support/file_bytes.h"
#include "tests/support/unwritable_folder.h"

namespace qlt::test {
namespace {

QString folder;  // where the document, the picture and the printed pages go
QString shots;   // where the screenshots go
int beeps = 0;   // the refused keys counted

constexpr double kTwipsPerMm = 1440 / 25.4;

QString DocumentPath() { return folder + QStringLiteral("/label.qlt"); }
QString PicturePath() { return folder + QStringLiteral("/stamp.png"); }

// A picture of 120 x 120 pixels (1 cm at 300 dpi): a black ring with a cross.
bool WritePicture() {
  QImage picture(120, 120, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::black, 8));
  painter.drawEllipse(QRect(10, 10, 100, 100));
  painter.drawLine(30, 60, 90, 60);
  painter.drawLine(60, 30, 60, 90);
  painter.end();
  return picture.save(PicturePath());
}

// The editor of the journey's steps, its screenshots named journey_<step>.png.
class Editor : public JourneyEditor {
 public:
  Editor() : JourneyEditor(shots, QStringLiteral("journey_")) {}
};

// The data of the numbered parts on the canvas: what the serial numbers count on in.
QStringList SerialsOnCanvas(const Document& doc) {
  QStringList serials;
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) {
    const PartsRec& part = doc.part(n);
    if (part.iNumbering == 1) serials << part.sLine[0] + part.sBarData + part.sBar2DData;
  }
  return serials;
}

// The parts of the document on the canvas, as a file holds them.
std::vector<PartsRec> PartsOnCanvas(const Document& doc) {
  std::vector<PartsRec> parts;
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) {
    parts.push_back(doc.part(n));
  }
  return parts;
}

void ExpectSameParts(const std::vector<PartsRec>& a, const std::vector<PartsRec>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t n = 0; n < a.size(); ++n) EXPECT_TRUE(a[n] == b[n]) << "part " << n;
}

// A record as a file holds it.
QByteArray Record(const PartsRec& part) { return EncodePartRecord(part); }

// The document on the canvas is the one in the file, read back by the core's reader: its page
// and its records written again give the same bytes, and the picture the file holds is the one
// chosen.
void ExpectCanvasIsFile(const Document& doc, const QString& path) {
  const std::optional<ReadBack> file = ReadDocument(path);
  ASSERT_TRUE(file.has_value()) << path.toStdString();
  EXPECT_EQ(EncodePageLayoutC(file->page), EncodePageLayoutC(doc.pageInfo()));
  EXPECT_EQ(file->header.zoom, doc.zoomRate());
  ASSERT_EQ(static_cast<int>(file->parts.size()), CountParts(doc.partList()));
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) {
    EXPECT_EQ(Record(file->parts.at(static_cast<std::size_t>(n))), Record(doc.part(n))) << "part " << n;
  }
  ASSERT_EQ(file->blocks.size(), 1u) << "one picture goes with the document";
  EXPECT_EQ(file->blocks[0], FileBytes(PicturePath()));
}

double Mm(double mm) { return mm * kTwipsPerMm; }
QPointF AtMm(double x, double y) { return {Mm(x), Mm(y)}; }

// Numbered data: from character `start`, `length` characters counting up by one a label.
void Numbering(QWidget& dialog, const QString& start, const QString& length) {
  SetChecked(Find<QCheckBox>(dialog, QStringLiteral("chkNubering")), true);
  TypeInto(dialog, QStringLiteral("txtStartFig"), start);
  TypeInto(dialog, QStringLiteral("txtLength"), length);
}

// The position boxes of a part dialog, in millimetres.
void Place(QWidget& dialog, const QString& x, const QString& y) {
  TypeInto(dialog, QStringLiteral("txtStartX"), x);
  TypeInto(dialog, QStringLiteral("txtStartY"), y);
}

void Ok(QWidget& dialog) { Click(Find<QPushButton>(dialog, QStringLiteral("btnOK"))); }

int16_t PartOfKind(const Document& doc, int16_t kind) {
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) {
    if (doc.part(n).iKind == kind) return n;
  }
  return -1;
}

TEST(EditorJourney, Build) {
  ASSERT_TRUE(WritePicture());
  ModalWatch watch(shots);
  Editor editor;
  ASSERT_TRUE(editor.started);
  editor.shoot("01_started");

  // File > New: the page set-up comes first. A4 on the PDF printer, 3 rows of 4 labels of
  // 45 x 70 mm, 10 mm from the top and the left, 3 mm apart.
  WhenShown(QStringLiteral("frmPage"), [&editor](QWidget& page) {
    Pick(Find<QComboBox>(page, QStringLiteral("cmbPrinter")), PdfPrinter::name());
    Pick(Find<QComboBox>(page, QStringLiteral("CoPaper")), QStringLiteral("A4"));
    TypeInto(page, QStringLiteral("txtLaNum_P"), QStringLiteral("3"));
    TypeInto(page, QStringLiteral("txtLaNum_L"), QStringLiteral("4"));
    TypeInto(page, QStringLiteral("txtPoTop"), QStringLiteral("10"));
    TypeInto(page, QStringLiteral("txtPoLeft"), QStringLiteral("10"));
    TypeInto(page, QStringLiteral("txtPoTBSpace"), QStringLiteral("3"));
    TypeInto(page, QStringLiteral("txtPoLRSpace"), QStringLiteral("3"));
    TypeInto(page, QStringLiteral("txtLWidth"), QStringLiteral("45"));
    TypeInto(page, QStringLiteral("txtLHeight"), QStringLiteral("70"));
    Click(Find<QLineEdit>(page, QStringLiteral("txtLaNum_P")));  // leaves the last box
    editor.shoot("02_page_setup");
    Click(Find<QPushButton>(page, QStringLiteral("cmdOK")));
  });
  editor.choose("toolFile", "miFileNew");
  ASSERT_NE(editor.document(), nullptr) << "no document window";
  const Document& doc = editor.document()->document();
  const PageInfo& page = doc.pageInfo();
  EXPECT_EQ(page.iLaNum_P, 3);
  EXPECT_EQ(page.iLaNum_L, 4);
  EXPECT_EQ(page.sPriName.text(), PdfPrinter::name());
  editor.shoot("03_new_document");

  // Insert > Text: "No.0001", numbered from its fourth character on.
  WhenShown(QStringLiteral("dlgText"), [&editor](QWidget& text) {
    TypeInto(text, QStringLiteral("txtData"), QStringLiteral("No.0001"));
    Numbering(text, QStringLiteral("4"), QStringLiteral("4"));
    Place(text, QStringLiteral("3"), QStringLiteral("3"));
    editor.shoot("04_text_dialog");
    Ok(text);
  });
  editor.choose("toolInsert", "miInsertText");
  ASSERT_EQ(CountParts(doc.partList()), 1);

  // Insert > 2D Code: a QR code of "QLT-0001", numbered from its fifth character on.
  WhenShown(QStringLiteral("dlgQrcode"), [&editor](QWidget& code) {
    TypeInto(code, QStringLiteral("txtData"), QStringLiteral("QLT-0001"));
    Numbering(code, QStringLiteral("5"), QStringLiteral("4"));
    Place(code, QStringLiteral("24"), QStringLiteral("3"));
    editor.shoot("05_qr_dialog");
    Ok(code);
  });
  editor.tool("bndInsert", "miInsertQRCode");
  ASSERT_EQ(CountParts(doc.partList()), 2);

  // Insert > Barcode: a Code 128 of "N0001", numbered from its second character on.
  WhenShown(QStringLiteral("dlgBarcode"), [&editor](QWidget& bars) {
    Pick(Find<QComboBox>(bars, QStringLiteral("cmbBarType")), QStringLiteral("CODE-128"));
    TypeInto(bars, QStringLiteral("txtData"), QStringLiteral("N0001"));
    Numbering(bars, QStringLiteral("2"), QStringLiteral("4"));
    Place(bars, QStringLiteral("3"), QStringLiteral("50"));
    editor.shoot("06_barcode_dialog");
    Ok(bars);
  });
  editor.choose("toolInsert", "miInsertBarcode");
  ASSERT_EQ(CountParts(doc.partList()), 3);

  // Insert > Image: the picture chosen in the open box, read at 300 dpi.
  WhenShown(QStringLiteral("dlgImage"), [&editor](QWidget& image) {
    AnswerFileBox(PicturePath());
    Click(Find<QPushButton>(image, QStringLiteral("btnRef")));
    TypeInto(image, QStringLiteral("txtDpi"), QStringLiteral("300"));
    Place(image, QStringLiteral("24"), QStringLiteral("30"));
    editor.shoot("07_image_dialog");
    Ok(image);
  });
  editor.choose("toolInsert", "miInsertPicture");
  ASSERT_EQ(CountParts(doc.partList()), 4);
  
  // Insert > Box, drawn on the canvas; its dialog (a double click on it) makes its line wider.
  editor.tool("bndInsert", "miInsertBox");
  editor.drag(AtMm(3, 28), AtMm(18, 40));
  ASSERT_EQ(CountParts(doc.partList()), 5);
  const int16_t box = PartOfKind(doc, PartKind::kBox);
  ASSERT_GE(box, 0);
  WhenShown(QStringLiteral("dlgDraw"), [&editor](QWidget& draw) {
    TypeInto(draw, QStringLiteral("txtDrawWidth"), QStringLiteral("6"));
    editor.shoot("08_box_dialog");
    Ok(draw);
  });
  editor.doubleClick(Middle(doc.part(box)));
  EXPECT_EQ(doc.part(box).dLineWidth, 6);
  editor.shoot("09_parts_made");
  const std::vector<PartsRec> made = PartsOnCanvas(doc);

  // A URL typed into a new 2D code's data with its first character type ("Alphanumeric,
  // Symbol"): each refused key beeps and the status bar says what the type takes.
  const RefusedKeyBeep desktopBeep = SetRefusedKeyBeep([] { ++beeps; });
  WhenShown(QStringLiteral("dlgQrcode"), [&editor](QWidget& code) {
    auto* data = Find<QLineEdit>(code, QStringLiteral("txtData"));
    Click(data);
    QTest::keyClicks(data, QStringLiteral("https://example.com/p/1"));
    EXPECT_EQ(data->text(), QStringLiteral("://.//1"));
    EXPECT_EQ(beeps, 16) << "a beep for each refused letter";
    EXPECT_EQ(Find<QStatusBar>(code, QStringLiteral("StatusBar1"))->currentMessage(),
              QStringLiteral("\"p\" cannot be typed here: this box takes only 0-9 A-Z space $ % * + - . / :"));
    editor.shoot("09a_qr_refused_keys");
    Click(Find<QPushButton>(code, QStringLiteral("btnCancel")));
  });
  editor.tool("bndInsert", "miInsertQRCode");
  SetRefusedKeyBeep(desktopBeep);

  // A JAN-13 of three digits makes no symbol: OK says the data is wrong and keeps the dialog
  // open with the data box in hand.
  WhenShown(QStringLiteral("dlgBarcode"), [&editor](QWidget& bars) {
    Pick(Find<QComboBox>(bars, QStringLiteral("cmbBarType")), QStringLiteral("JAN-13"));
    TypeInto(bars, QStringLiteral("txtData"), QStringLiteral("123"));
    WhenShown(QStringLiteral("QMessageBox"), [&editor](QWidget& alert) {
      EXPECT_EQ(qobject_cast<QMessageBox*>(&alert)->text(),
                QStringLiteral("The print data are not correct.\nthe data takes 12 digits (13 with the check digit); 3 given"));
      editor.shoot("09b_jan_refused");
      Click(qobject_cast<QMessageBox*>(&alert)->button(QMessageBox::Ok));
    });
    Ok(bars);
    EXPECT_TRUE(bars.isVisible()) << "OK refused the data";
    // The dialog's own focus: without a window manager the server may not hand the keyboard back
    // to the dialog when the box closes.
    EXPECT_EQ(bars.focusWidget(), Find<QLineEdit>(bars, QStringLiteral("txtData"))) << "the data box has the keyboard";
    Click(Find<QPushButton>(bars, QStringLiteral("btnCancel")));
  });
  editor.choose("toolInsert", "miInsertBarcode");
  ASSERT_EQ(CountParts(doc.partList()), 5) << "no part came of it";

  // Each moved and resized: the box dragged 4 mm right and 2 mm down, the picture made larger
  // by its lower right handle, the picture dragged 2 mm right and 2 mm up, the box made wider by
  // its right handle.
  const int16_t picture = PartOfKind(doc, PartKind::kImage);
  ASSERT_GE(picture, 0);
  const PartsRec boxMade = doc.part(box);
  const PartsRec pictureMade = doc.part(picture);
  editor.drag(Middle(boxMade), Middle(boxMade) + AtMm(4, 2));
  EXPECT_NEAR(doc.part(box).dPosi_X - boxMade.dPosi_X, Mm(4), 20);
  EXPECT_NEAR(doc.part(box).dPosi_Y - boxMade.dPosi_Y, Mm(2), 20);
  editor.click(Middle(pictureMade));
  const QPointF corner(pictureMade.dPosi_X + pictureMade.dSize_W, pictureMade.dPosi_Y + pictureMade.dSize_H);
  editor.drag(corner, corner + AtMm(4, 4));
  EXPECT_NEAR(doc.part(picture).dSize_W - pictureMade.dSize_W, Mm(4), 40);
  EXPECT_NEAR(doc.part(picture).dSize_H - pictureMade.dSize_H, Mm(4), 40);
  const PartsRec pictureResized = doc.part(picture);
  editor.drag(Middle(pictureResized), Middle(pictureResized) + AtMm(2, -2));
  EXPECT_NEAR(doc.part(picture).dPosi_X - pictureResized.dPosi_X, Mm(2), 20);
  EXPECT_NEAR(doc.part(picture).dPosi_Y - pictureResized.dPosi_Y, -Mm(2), 20);
  EXPECT_EQ(doc.part(picture).dSize_W, pictureResized.dSize_W) << "a move keeps the size";
  const PartsRec boxMoved = doc.part(box);
  editor.click(Middle(boxMoved));
  const QPointF edge(boxMoved.dPosi_X + boxMoved.dSize_W, boxMoved.dPosi_Y + boxMoved.dSize_H / 2);
  editor.drag(edge, edge + AtMm(2, 0));
  EXPECT_NEAR(doc.part(box).dSize_W - boxMoved.dSize_W, Mm(2), 40);
  EXPECT_EQ(doc.part(box).dSize_H, boxMoved.dSize_H) << "the right handle moves the right side alone";
  editor.shoot("10_moved_and_resized");
  const std::vector<PartsRec> changed = PartsOnCanvas(doc);

  // Undo four times gives the parts as they were made; redo four times the changed ones again.
  for (int step = 0; step < 4; ++step) editor.choose("toolEdit", "miEditUndo");
  editor.shoot("11_undone");
  ExpectSameParts(PartsOnCanvas(doc), made);
  for (int step = 0; step < 4; ++step) editor.choose("toolEdit", "miEditRedo");
  editor.shoot("12_redone");
  ExpectSameParts(PartsOnCanvas(doc), changed);

  // File > Close of the changed document asks about its changes; Cancel keeps it open.
  EXPECT_EQ(editor.document()->windowTitle(), QStringLiteral("form0 *"));
  WhenShown(QStringLiteral("QMessageBox"), [&editor](QWidget& question) {
    auto* asked = qobject_cast<QMessageBox*>(&question);
    EXPECT_EQ(asked->text(), QStringLiteral("Do you want to save the changes to \"form0\"?"));
    editor.shoot("12a_close_asks_to_save");
    Click(asked->button(QMessageBox::Cancel));
  });
  editor.choose("toolFile", "miFileClose");
  ASSERT_NE(editor.document(), nullptr) << "Cancel kept the document";
  EXPECT_EQ(CountParts(doc.partList()), 5);

  // File > Save asks for the new document's name.
  AnswerFileBox(DocumentPath());
  editor.choose("toolFile", "miFileSave");
  ASSERT_TRUE(WaitUntil([] { return QFileInfo::exists(DocumentPath()); })) << "nothing saved";
  ExpectCanvasIsFile(doc, DocumentPath());
  EXPECT_EQ(editor.document()->windowTitle(), QStringLiteral("label.qlt")) << "saved, no change is left";
  editor.shoot("13_saved");
  editor.end();
}

TEST(EditorJourney, Reopen) {
  ModalWatch watch(shots);
  Editor editor;
  ASSERT_TRUE(editor.started);

  AnswerFileBox(DocumentPath());
  editor.choose("toolFile", "miFileOpen");
  ASSERT_TRUE(WaitUntil([&editor] {
    return editor.document() != nullptr && CountParts(editor.document()->document().partList()) == 5;
  })) << "the document did not open";
  const Document& doc = editor.document()->document();
  ExpectCanvasIsFile(doc, DocumentPath());
  editor.shoot("14_reopened");

  // File > Print of 12 labels to a folder that cannot be written: the box names the file and
  // why, no page counts as sent, and the serial numbers stay where they were.
  const QString pdfFolder = PdfPrinter::folder();
  const QString locked = UnwritableFolder();
  ASSERT_FALSE(locked.isEmpty()) << "this machine has no folder that refuses new files to every user";
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), locked));
  const QStringList serials = SerialsOnCanvas(doc);
  WhenShown(QStringLiteral("frmPrint"), [&editor, locked](QWidget& print) {
    ClickMark(Find<QRadioButton>(print, QStringLiteral("optPage(1)")));
    TypeInto(print, QStringLiteral("txtCount"), QStringLiteral("12"));
    WhenShown(QStringLiteral("QMessageBox"), [&editor, locked](QWidget& box) {
      EXPECT_EQ(qobject_cast<QMessageBox*>(&box)->text(),
                QStringLiteral("Cannot write %1/label.pdf: permission denied").arg(locked));
      editor.shoot("15a_print_refused");
      Click(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok));
    });
    Click(Find<QPushButton>(print, QStringLiteral("cmdStart")));
    EXPECT_EQ(Find<QLabel>(print, QStringLiteral("lblSendCnt"))->text(), QStringLiteral("0")) << "nothing went out";
    Click(Find<QPushButton>(print, QStringLiteral("cmdCancel")));
  });
  editor.choose("toolFile", "miFilePrint");
  EXPECT_EQ(SerialsOnCanvas(doc), serials) << "the failed print used up no serial number";

  // File > Print: 25 labels to the PDF printer, whose folder is not there yet; the file takes the
  // document's name.
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), pdfFolder));
  ASSERT_FALSE(QFileInfo::exists(pdfFolder));
  const QString printed = QDir(PdfPrinter::folder()).filePath(QStringLiteral("label.pdf"));
  WhenShown(QStringLiteral("frmPrint"), [&editor, printed](QWidget& print) {
    ClickMark(Find<QRadioButton>(print, QStringLiteral("optPage(1)")));
    TypeInto(print, QStringLiteral("txtCount"), QStringLiteral("25"));
    editor.shoot("15_print_window");
    Click(Find<QPushButton>(print, QStringLiteral("cmdStart")));
    EXPECT_TRUE(WaitUntil([printed] { return QFileInfo::exists(printed); })) << "nothing printed";
    editor.shoot("16_printed");
    Click(Find<QPushButton>(print, QStringLiteral("cmdCancel")));
  });
  editor.choose("toolFile", "miFilePrint");
  EXPECT_TRUE(QFileInfo::exists(printed));
  EXPECT_EQ(editor.main.status().currentMessage(), QStringLiteral("Printed to %1").arg(printed));
  EXPECT_NE(SerialsOnCanvas(doc), serials) << "the serial numbers went on past the labels printed";
  EXPECT_EQ(editor.document()->windowTitle(), QStringLiteral("label.qlt *"));
  editor.shoot("18_printed_status");
  editor.end([&editor](QMessageBox& asked) {
    EXPECT_EQ(asked.text(), QStringLiteral("Do you want to save the changes to \"label.qlt\"?"));
    EXPECT_EQ(asked.button(QMessageBox::Discard)->text(), QStringLiteral("Don't Save"));
    editor.shoot("19_end_asks_to_save");
    Click(asked.button(QMessageBox::Save));
  });
}

}  // namespace
}  // namespace qlt::test

int main(int argc, char** argv) {
  return qlt::test::JourneyMain(argc, argv, "EditorJourney", "build|reopen", qlt::test::folder, qlt::test::shots);
}
