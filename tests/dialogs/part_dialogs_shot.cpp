// Shows the part dialogs on the display it is given (an Xvfb server started by the screenshot
// test, at one scale), in Japanese and in English, on their faces, pages and input modes, and
// writes for each a PNG and a JSON list of the controls and their texts (dialog_shot.h).
//
//   part_dialogs_shot <output folder>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <functional>

#include "content/dot_font.h"
#include "core/document.h"
#include "core/globals.h"
#include "dialogs/bar2d_dialog.h"
#include "core/bar_font_setting.h"
#include "dialogs/bar_font_dialog.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/composite_help_dialog.h"
#include "dialogs/control_code_dialog.h"
#include "dialogs/draw_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/line_dialog.h"
#include "dialogs/multi_line_dialog.h"
#include "dialogs/scanner_source_dialog.h"
#include "dialogs/variable_name_prompt.h"
#include "content/print_data_handover.h"
#include "core/print_data_change.h"
#include "dialogs/text_dialog.h"
#include "symbology/bar_type_names.h"
#include "tests/support/dialog_shot.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_print_system.h"

namespace {

using namespace qlt;

// The program's state for a shot in the language, and one link source in the shot's document.
void StartDocument(Document& doc, int16_t language) {
  // The shot state is started before the source part is built and before any dialog is loaded for
  // this language.
  test::StartShotState(language);
  PartsRec source = test::MakePart(PartKind::kText, QStringLiteral("SOURCE"));
  test::SetFixedLines(source, {QStringLiteral("12345")});
  // A non-zero iLinkSource marks this part as a link source, so the link input mode (mode 2 in the
  // tables) has a source to list.
  source.iLinkSource = 1;
  test::AppendPart(doc, source);
}

// One text-dialog shot: the state name for the file, the face given to Load, the page to show, and
// the input mode.
struct TextShot {
  const char* name;
  int16_t face;
  int tab;
  int mode;  // the input mode chosen before the shot, -1 none
};

// Names here must match the screenshot test's text shots table, which looks files up by these
// names.
const TextShot kTextShots[] = {
    {"plain_font", TextFace::kPlain, 0, -1},   {"plain_data", TextFace::kPlain, 1, -1},
    {"plain_link", TextFace::kPlain, 1, 2},    {"plain_date", TextFace::kPlain, 1, 3},
    {"dot_font", TextFace::kDotFont, 0, -1},   {"assist_table", TextFace::kGs1Assist, 0, -1},
    {"assist_data", TextFace::kGs1Assist, 1, 1},
};

// A new Document and dialog for each shot, so no edits carry from one shot to the next through
// them.
bool ShootTextDialog(const QString& folder, int16_t language, const TextShot& shot) {
  Document doc;
  StartDocument(doc, language);
  TextPartDialog dialog;
  // Load reports failure for this face, and that failure ends this shot and, through main, the
  // whole run.
  if (!dialog.Load(doc, -1, shot.face)) return false;
  // The input mode is chosen before the page is switched, so the page shown reflects that mode.
  if (shot.mode >= 0) dialog.optDataInput.choose(shot.mode);
  dialog.tabParts->setCurrentIndex(shot.tab);
  return test::ShootWindow(dialog, folder, language, QLatin1String(shot.name));
}

struct BarcodeShot {
  const char* name;
  int16_t type;
  int codeSet;    // -1: as loaded
  int composite;  // -1: as loaded
  int tab;
  int mode;  // the input mode chosen before the shot, -1 none
};

// type indexes BarTypeNames; codeSet and composite are row indexes into cmbCode and cmbRSSCom.
const BarcodeShot kBarcodeShots[] = {
    {"code39", 8, -1, -1, 0, -1},      {"jan13", 3, -1, -1, 0, -1},        {"code128_set_c", 9, 2, -1, 0, -1},
    {"codabar", 6, -1, -1, 0, -1},     {"itf", 7, -1, -1, 0, -1},          {"rss_composite", 27, -1, 1, 0, -1},
    {"data_fixed", 8, -1, -1, 1, -1},  {"data_link", 17, -1, -1, 1, 2},    {"data_rss", 22, -1, 1, 1, 1},
};

bool ShootBarcodeDialog(const QString& folder, int16_t language, const BarcodeShot& shot) {
  Document doc;
  StartDocument(doc, language);
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
  // The type is found by its name's text rather than by row, so the combo's order does not matter;
  // an unfound name gives findText -1, which leaves no item selected.
  dialog.cmbBarType->setCurrentIndex(dialog.cmbBarType->findText(BarTypeNames[static_cast<std::size_t>(shot.type)]));
  // Code set and composite are set after the type has been chosen.
  if (shot.codeSet >= 0) dialog.cmbCode->setCurrentIndex(shot.codeSet);
  if (shot.composite >= 0) dialog.cmbRSSCom->setCurrentIndex(shot.composite);
  if (shot.mode >= 0) dialog.optDataInput.choose(shot.mode);
  dialog.tabParts->setCurrentIndex(shot.tab);
  return test::ShootWindow(dialog, folder, language, QLatin1String(shot.name));
}

// The dialogs the barcode dialog opens.
bool ShootSmallDialogs(const QString& folder, int16_t language) {
  Document doc;
  StartDocument(doc, language);
  BarFontDialog font;
  BarFontSettingRec fontSetting;
  font.Load(fontSetting, 17, 3, true);
  CompositeHelpDialog help;
  help.Load();
  ControlCodeDialog palette;
  VariableNamePrompt prompt;
  prompt.Load(doc, test::MakePart(PartKind::kText, QStringLiteral("PASTED")));
  // MultiLineWork is a shared global; resetting it to BlankPartsRec first keeps fields from an
  // earlier shot out of this one.
  MultiLineWork = BlankPartsRec;
  MultiLineWork.iKind = PartKind::kText;
  MultiLineWork.iMultiLine = 1;
  test::SetFixedLines(MultiLineWork, {QStringLiteral("first line"), QStringLiteral("second line")});
  MultiLineDialog lines;
  // The two dialogs are set up from MultiLineWork as it stands at each call; iMultiLine is cleared
  // between the calls so one comes out multi-line and the other one-line, as the screenshot test
  // expects.
  lines.SetMultiLineForm(doc);
  MultiLineWork.iMultiLine = 0;
  MultiLineDialog line;
  line.SetMultiLineForm(doc);
  // && stops at the first failed shot; every dialog lives until this return, so each is still set
  // up when shot.
  return test::ShootWindow(font, folder, language) && test::ShootWindow(help, folder, language) &&
         test::ShootWindow(palette, folder, language) && test::ShootWindow(prompt, folder, language) &&
         test::ShootWindow(lines, folder, language, QStringLiteral("multi_line")) &&
         test::ShootWindow(line, folder, language, QStringLiteral("one_line"));
}

struct Bar2DShot {
  const char* name;
  int16_t kind;
  int tab;
  int mode;  // the input mode chosen before the shot, -1 none
};

// kind is used directly as a cmbBar2D row, so the combo's rows must follow the Bar2DKind values.
const Bar2DShot kBar2DShots[] = {
    {"qr", Bar2DKind::kQrModel2, 0, -1},         {"micro_qr", Bar2DKind::kMicroQr, 0, -1},
    {"datamatrix", Bar2DKind::kDataMatrixRectangle, 0, -1}, {"pdf417", Bar2DKind::kPdf417, 0, -1},
    {"data_fixed", Bar2DKind::kQrModel2, 1, -1}, {"data_link", Bar2DKind::kQrModel2, 1, 2},
};

bool ShootBar2DDialog(const QString& folder, int16_t language, const Bar2DShot& shot) {
  Document doc;
  StartDocument(doc, language);
  Bar2DPartDialog dialog;
  dialog.Load(doc, -1);
  dialog.cmbBar2D->setCurrentIndex(shot.kind);
  if (shot.mode >= 0) dialog.optDataInput.choose(shot.mode);
  dialog.tabParts->setCurrentIndex(shot.tab);
  return test::ShootWindow(dialog, folder, language, QLatin1String(shot.name));
}

// The line, box, rounded box and circle dialogs, the image dialog with a picture, and the
// choice of a scanner.
bool ShootGraphicDialogs(const QString& folder, int16_t language) {
  Document doc;
  StartDocument(doc, language);
  // Each drawn part is appended and its index kept for the dialog that loads it.
  const int16_t line = test::AppendPart(doc, test::MakePart(PartKind::kLine, QString(), 1, 100, 100, 2000, 0));
  const int16_t box = test::AppendPart(doc, test::MakePart(PartKind::kBox, QString(), 2, 100, 100, 2000, 1000));
  const int16_t circle = test::AppendPart(doc, test::MakePart(PartKind::kCircle, QString(), 3, 100, 100, 1000, 1000));
  LinePartDialog lineDialog;
  lineDialog.Load(doc, line);
  DrawPartDialog boxDialog;
  boxDialog.Load(doc, box);
  // The rounded-box shot loads the same box part and then checks chkRound, after which the
  // screenshot test expects txtRound and lblRound to be shown.
  DrawPartDialog roundedDialog;
  roundedDialog.Load(doc, box);
  roundedDialog.chkRound->setChecked(true);
  DrawPartDialog circleDialog;
  circleDialog.Load(doc, circle);
  ImagePartDialog imageDialog;
  imageDialog.Load(doc, -1);
  // A solid-filled picture gives LEAD1 something to draw, so the ink check finds the control
  // drawn.
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  imageDialog.LEAD1->setPixmap(QPixmap::fromImage(picture));
  imageDialog.lblImageFile->setText(QStringLiteral("/home/user/logo.bmp"));
  ScannerSourceDialog sources;
  // One scanner entry, so lstSource has a row to show.
  sources.Load({{QStringLiteral("test:0"), QStringLiteral("Noname"), QStringLiteral("frontend-tester"),
                 QStringLiteral("virtual device")}},
               QString());
  return test::ShootWindow(lineDialog, folder, language) &&
         test::ShootWindow(boxDialog, folder, language, QStringLiteral("box")) &&
         test::ShootWindow(roundedDialog, folder, language, QStringLiteral("rounded_box")) &&
         test::ShootWindow(circleDialog, folder, language, QStringLiteral("circle")) &&
         test::ShootWindow(imageDialog, folder, language) && test::ShootWindow(sources, folder, language);
}

}  // namespace

int main(int argc, char** argv) {
  return qlt::test::ShotProgramMain(argc, argv, [](const QString& folder) {
    // The same one-printer 300-dpi setup as PartDialogFixture, kept alive for every shot in the
    // run.
    qlt::test::FakePrintSystem printers;
    printers.add(QStringLiteral("Label")).dpi = 300;
    printers.defaultName = QStringLiteral("Label");
    // Each language runs every shot table in turn; the first failure returns false at once.
    for (const int16_t language : qlt::test::kShotLanguages) {
      for (const TextShot& shot : kTextShots) {
        if (!ShootTextDialog(folder, language, shot)) return false;
      }
      for (const BarcodeShot& shot : kBarcodeShots) {
        if (!ShootBarcodeDialog(folder, language, shot)) return false;
      }
      if (!ShootSmallDialogs(folder, language)) return false;
      for (const Bar2DShot& shot : kBar2DShots) {
        if (!ShootBar2DDialog(folder, language, shot)) return false;
      }
      if (!ShootGraphicDialogs(folder, language)) return false;
    }
    // Globals are reset only after all languages have been shot.
    qlt::ResetGlobals();
    return true;
  });
}
