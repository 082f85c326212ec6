// The image dialog: the picture file checked on OK (messages 113 and 118, for paths of the
// program's folder and for full paths), the name (105), the resolution, a new picture turned
// by 90 degrees, the open box, and a picture captured from the SANE test device that becomes an
// image part whose picture lies in the work folder.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/embedded_files.h"
#include "core/temp_files.h"
#include "platform/work_folder.h"
#include "dialogs/graphic_transfer.h"
#include "dialogs/image_dialog.h"
#include "dialogs/part_dialogs.h"
#include "dialogs/part_form.h"
#include "dialogs/scanner_source_dialog.h"
#include "platform/picture/picture_file.h"
#include "platform/scanner/scanner.h"
#include "render/work_picture_paths.h"
#include "tests/dialogs/part_dialog_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/private_sane.h"
#include "tests/support/required_tools.h"
#include "tests/support/scripted_file_dialogs.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

// A scanner without devices, for its lifetime.
class NoScanner : public Scanner {
 public:
  // Installs itself as the scanner for its lifetime and puts the previous scanner back when
  // destroyed. It lists no devices and captures only null images.
  NoScanner() : previous_(SetScanner(this)) {}
  ~NoScanner() override { SetScanner(previous_); }
  NoScanner(const NoScanner&) = delete;
  NoScanner& operator=(const NoScanner&) = delete;
  std::vector<ScannerDevice> devices() override { return {}; }
  QImage capture(const QString&) override { return {}; }

 private:
  Scanner* previous_;
};

class ImageDialogTest : public PartDialogFixture {
 protected:
  // A picture of 300 x 150 pixels: one inch by half an inch at 300 dpi.
  QString pictureFile() {
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    // The picture is written into a temporary folder owned by the test object, which is removed
    // with it.
    const QString path = files_.filePath(u"picture.bmp"_s);
    picture.save(path);
    return path;
  }

  QTemporaryDir files_;
};

// Every case opens a fresh dialog and presses OK. A failing check must show exactly one message,
// add no part, and move the focus to the control to fix. A passing case adds one part.
TEST_F(ImageDialogTest, MissingFilesAndNamesStopOk) {
  AppendPart(doc, MakePart(PartKind::kText, u"TAKEN"_s));
  const QString picture = pictureFile();
  struct Case {
    const char* name;
    QString path;
    QString variableName;
    int message;  // 0: stored
    const char* focus;
  };
  // The path "  " counts as no file chosen. A path beginning with two backslashes counts as a full
  // path. A name already used by a part, such as TAKEN, is refused with message 105.
  const Case cases[] = {
      {"no file chosen", u"  "_s, QString(), 113, "btnRef"},
      {"a full path to nothing", files_.filePath(u"gone.bmp"_s), QString(), 118, "btnRef"},
      {"two backslashes: a full path", u"\\\\server\\share\\a.bmp"_s, QString(), 118, "btnRef"},
      {"the program's folder: nothing there", u"\\tmp\\0\\gone.bmp"_s, QString(), 118, nullptr},
      {"a name in use", picture, u"TAKEN"_s, 105, "txtComment"},
      {"the program's folder: no file a user chose", u"\\tmp\\0\\kept.bmp"_s, QString(), 118, nullptr},
      {"a full path and a new name", picture, u"LOGO"_s, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    const int16_t before = CountParts(doc.partList());
    ImagePartDialog dialog;
    dialog.Load(doc, -1);
    dialog.show();
    dialog.lblImageFile->setText(c.path);
    dialog.txtComment->setText(c.variableName);
    // The focus starts on txtStartX, so a failure that moves no focus leaves it there. That is the
    // nullptr focus in the cases.
    dialog.txtStartX->setFocus();
    dialog.okClicked();
    if (c.message == 0) {
      EXPECT_TRUE(messages.shown.empty());
      EXPECT_EQ(CountParts(doc.partList()), before + 1);
      continue;
    }
    EXPECT_EQ(messages.numbers(), std::vector<int>{c.message});
    EXPECT_EQ(CountParts(doc.partList()), before);
    ASSERT_NE(dialog.focusWidget(), nullptr);
    EXPECT_EQ(dialog.focusWidget()->objectName(), QString::fromLatin1(c.focus != nullptr ? c.focus : "txtStartX"));
  }
  // Part 0 is TAKEN, so the one picture stored, from the last case, is part 1.
  EXPECT_EQ(doc.part(1).sPartsName, u"LOGO"_s);
  EXPECT_EQ(doc.part(1).embedded, test::FileBytes(picture)) << "the chosen file is read into the part";
}

TEST_F(ImageDialogTest, NewPicturesTakeTheirSizeFromTheResolutionAndTheirTurn) {
  struct Case {
    const char* name;
    QString dpi;
    int rotation;
    double width;
    double height;
  };
  // A 300-pixel width at 300 dpi is 1440 twips; at 150 dpi it is 2880. An empty resolution falls
  // back to the printer's 300. Rotation index 1 swaps width and height to 720 x 1440.
  const Case cases[] = {
      {"300 dpi", u"300"_s, 0, 1440, 720},
      {"150 dpi", u"150"_s, 0, 2880, 1440},
      {"an empty resolution is the printer's", u""_s, 0, 1440, 720},
      {"turned by 90 degrees", u"300"_s, 1, 720, 1440},
  };
  const QString picture = pictureFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAllParts(doc);
    // The file box is scripted to answer with the test picture. Exactly one open box must appear,
    // titled "File Open".
    ScriptedFileDialogs files;
    files.scriptAnswer(picture);
    ScriptedRunner<ImagePartDialog> runner([&c](ImagePartDialog& dialog) {
      EXPECT_EQ(dialog.txtDpi->text(), u"300"_s) << "the printer's resolution";
      EXPECT_FALSE(IsShownFlag(dialog.chkFormat));
      dialog.btnRef->click();
      dialog.txtDpi->setText(c.dpi);
      dialog.cmbRotation->setCurrentIndex(c.rotation);
      dialog.okClicked();
    });
    ASSERT_TRUE(StartNewPartsDisp(window, PartKind::kImage));
    ASSERT_EQ(files.asked.size(), 1U);
    EXPECT_EQ(files.asked[0].request.title, u"File Open"_s);
    ASSERT_EQ(CountParts(doc.partList()), 1);
    const PartsRec& part = doc.part(0);
    EXPECT_EQ(part.iKind, PartKind::kImage);
    EXPECT_NEAR(part.dSize_W, c.width, 0.5);
    EXPECT_NEAR(part.dSize_H, c.height, 0.5);
    EXPECT_TRUE(part.sPicPath.startsWith(u"\\tmp\\0\\"_s)) << "named as documents store it";
    EXPECT_FALSE(DecodePicture(part.embedded).isNull()) << "the chosen file is read into the part";
    // The picture is kept in the part's bytes, so the work folder's slot 0 stays empty.
    EXPECT_TRUE(QDir(WorkFolder::slotPath(0)).entryList(QDir::Files).isEmpty()) << "no work file";
  }
  // Only the last round's picture is in the document, because each round clears the parts first.
  // One undo removes it.
  history.undo();
  EXPECT_EQ(CountParts(doc.partList()), 0) << "undoing a new picture removes it";
}

TEST_F(ImageDialogTest, AStoredPictureKeepsItsResolutionAndTurnsByItsFields) {
  const QString picture = pictureFile();
  {
    ScriptedFileDialogs files;
    files.scriptAnswer(picture);
    ScriptedRunner<ImagePartDialog> runner([](ImagePartDialog& dialog) {
      dialog.btnRef->click();
      // A 300-pixel picture at 150 dpi is stored 2880 x 1440 twips.
      dialog.txtDpi->setText(u"150"_s);
      dialog.okClicked();
    });
    ASSERT_TRUE(StartNewPartsDisp(window, PartKind::kImage));
  }
  ImagePartDialog dialog;
  dialog.Load(doc, 0);
  EXPECT_EQ(dialog.txtDpi->text(), u"150"_s);
  EXPECT_FALSE(dialog.txtDpi->isEnabled()) << "the resolution of a stored picture is kept";
  EXPECT_TRUE(IsShownFlag(dialog.chkFormat));
  // No answer is scripted for this open box. The label and the chosen path must still be the ones
  // stored.
  ScriptedFileDialogs cancelled;
  dialog.btnRef->click();
  // The picture shows by the name of the file it was chosen from, and a cancelled open box
  // changes nothing.
  EXPECT_EQ(dialog.lblImageFile->text(), QFileInfo(picture).fileName());
  EXPECT_EQ(ChosenPictureFile(PartForm(dialog)), doc.part(0).sPicPath);
  dialog.cmbRotation->setCurrentIndex(1);
  dialog.okClicked();
  // Turned by 90 degrees, the width and height are swapped: 1440 x 2880.
  EXPECT_NEAR(doc.part(0).dSize_W, 1440, 0.5) << "the width box reads as the height when turned";
  EXPECT_NEAR(doc.part(0).dSize_H, 2880, 0.5);
}

TEST_F(ImageDialogTest, ScannerFailuresShowTheirMessages) {
  NoScanner scanner;
  ImagePartDialog dialog;
  dialog.Load(doc, -1);
  // Choosing the scanner way enables the scanner frame and disables the file frame.
  dialog.optImageWay.choose(1);
  EXPECT_TRUE(dialog.framTwain->isEnabled());
  EXPECT_FALSE(dialog.framImage->isEnabled());
  dialog.cmdTwainChoice->click();
  dialog.cmdTwainStart->click();
  // With no devices, choosing a source shows message 108 and starting a scan shows message 109.
  EXPECT_EQ(messages.numbers(), (std::vector<int>{108, 109}));
}

TEST_F(ImageDialogTest, APictureScannedFromTheTestDeviceBecomesAnImagePart) {
  // Starts a private SANE test backend with two devices and a small scan area. The test is skipped
  // when the tool is unavailable.
  PrivateSane sane({u"number_of_devices 2"_s, u"mode Color"_s, u"depth 8"_s, u"resolution 50"_s,
                    u"test-picture \"Color pattern\""_s, u"tl_x 0"_s, u"tl_y 0"_s, u"br_x 40"_s, u"br_y 20"_s});
  QUILLET_REQUIRE_TOOL(sane.problem());
  // The source chooser is scripted to find both devices and pick the second one.
  ScriptedRunner<ScannerSourceDialog> chooser([](ScannerSourceDialog& sources) {
    ASSERT_EQ(sources.lstSource->count(), 2);
    sources.lstSource->setCurrentRow(1);
    sources.cmdOK->click();
  });
  ImagePartDialog dialog;
  dialog.Load(doc, -1);
  dialog.optImageWay.choose(1);
  dialog.cmdTwainChoice->click();
  dialog.cmdTwainStart->click();
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_EQ(dialog.scannedPicture().size(), QSize(78, 39));
  dialog.okClicked();
  ASSERT_EQ(CountParts(doc.partList()), 1);
  const PartsRec& part = doc.part(0);
  EXPECT_EQ(part.iImageWay, 0) << "a scanned picture becomes a picture file";
  EXPECT_TRUE(part.sPicPath.startsWith(u"\\tmp\\0\\"_s));
  const QImage stored = DecodePicture(part.embedded);
  EXPECT_EQ(stored.size(), QSize(78, 39));
  // A 78-pixel scan at the printer's 300 dpi is 78 × 1440 / 300 = 374.4 twips wide.
  EXPECT_NEAR(part.dSize_W, 78 * 1440.0 / 300, 0.5) << "at the printer's resolution";
}

}  // namespace
}  // namespace qlt::test
