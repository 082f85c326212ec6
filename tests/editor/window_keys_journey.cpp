// The editor's windows driven by the keys a user presses, on an X display (an Xvfb server of the
// test that starts this program), each phase a start of the program in the test's settings
// folder:
//
//   window_keys_journey stale_slot <folder> <screenshots>   sample.qlt opened; Ctrl+N, Enter;
//       File > Close, unasked (the sample's window comes back); Ctrl+O target.qlt; Ctrl+N, Enter: a new
//       document with nothing of target's; a text added; Ctrl+S asks where (the save box,
//       Escape), and target.qlt is as it was.
//   window_keys_journey recover_print <folder> <screenshots>   mylabel.qlt printed (12 labels,
//       Ctrl+P, the count typed, Enter), then the program kept as where nobody can be asked (a
//       recovery copy) and left.
//   window_keys_journey recover_save <folder> <screenshots>   the next start offers the copy;
//       Save proposes mylabel.qlt itself, Enter and Yes replace it.
//   window_keys_journey typed_keys <folder> <screenshots>   40, 30 and 12 typed into the zoom
//       box, 7 into the size box (the keys back on the canvas, Ctrl+A selecting the parts); redo
//       by F4, Ctrl+Y and Ctrl+Shift+Z; the page set-up and the
//       picture dialog opening on their first controls, their choices moved by the arrow keys;
//       the picture dialog's Browse box offering PNG and all files, a PNG chosen there taken and
//       shown by its file's name when the part is opened again;
//       Enter printing; where the print went still told after the window closed and the pointer
//       crossed the tools; F1 without a browser (the test's xdg-open fails) told.
//   window_keys_journey open_folder <folder> <screenshots>   sample.qlt opened; Ctrl+O
//       other/other.qlt; the next Ctrl+O's box starts in other/, the folder last used.
//   window_keys_journey open_folder_again <folder> <screenshots>   the next start on sample.qlt:
//       Ctrl+O's box still starts in other/.
//   window_keys_journey close_keys <folder> <screenshots>   six new documents, Ctrl+W six times:
//       one closed each press, the next one active each time.
//   window_keys_journey many_parts <folder> <screenshots>   sample.qlt opened: a double click
//       on the heading opens its dialog, and so does a second one where the pointer stands, without
//       a move between; a zoom typed hands the keys to the canvas (the box showing "40%", PageDown
//       and Down leaving the zoom); Ctrl+A, Ctrl+C, Ctrl+V double the parts without a question;
//       all of them dragged, made bold and turned without one; Del asks naming Clear and the parts
//       Undo cannot bring back, Enter answers Cancel; Del and OK then delete them, and Ctrl+Z ten
//       times brings back ten.
//   window_keys_journey zoomed_marks <folder> <screenshots>   a new document with a box, shown
//       at 150 % and 600 %: a click selects the box and draws its handles where its corners and
//       middles lie at the zoom; the pointer over a handle's square turns to resize it; a drag
//       of the corner handle moves the corner by the pointer's travel; Ctrl+Z puts it back.
//
// Screenshots of the steps stay in <screenshots> as keys_*.png.

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <algorithm>

#include "core/document_changes.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "editor/commands/undo_history.h"
#include "editor/hit_testing.h"
#include "editor/session_end.h"
#include "editor/status_panels.h"
#include "platform/pdf_printer.h"
#include "platform/resources.h"
#include "tests/editor/document_read_back.h"
#include "tests/editor/journey_editor.h"
#include "tests/editor/user_events.h"
#include "tests/support/document_parts.h"
#include "tests/support/file_bytes.h"

namespace qlt::test {
namespace {

QString folder;  // the documents and the printed pages
QString shots;   // the screenshots

QString InFolder(const char* name) { return folder + QLatin1Char('/') + QLatin1String(name); }

class Editor : public JourneyEditor {
 public:
  explicit Editor(const QString& commandLine = {}) : JourneyEditor(shots, QStringLiteral("keys_"), commandLine) {}
};

// Clicks the first choice, then Down and Right choose the second, Up and Left the first again.
void ExpectArrowsMove(QRadioButton* first, QRadioButton* second) {
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ClickMark(first);
  ASSERT_TRUE(first->isChecked());
  const struct {
    Qt::Key key;
    QRadioButton* chosen;
  } moves[] = {{Qt::Key_Down, second}, {Qt::Key_Up, first}, {Qt::Key_Right, second}, {Qt::Key_Left, first}};
  for (const auto& move : moves) {
    QTest::keyClick(QApplication::focusWidget(), move.key);
    EXPECT_TRUE(move.chosen->isChecked()) << move.chosen->objectName().toStdString() << " after key " << move.key;
    EXPECT_EQ(QApplication::focusWidget(), move.chosen);
  }
}

// The data of the numbered parts of a document file: where its serial numbers stand.
QStringList SerialsInFile(const QString& path) {
  QStringList serials;
  const std::optional<ReadBack> read = ReadDocument(path);
  if (!read) return serials;
  for (const PartsRec& part : read->parts) {
    if (part.iNumbering == 1) serials << part.sLine[0] + part.sBarData + part.sBar2DData;
  }
  return serials;
}

// Ctrl+P, then in the print window the count typed and Enter pressed twice (the first leaves
// the count box, the second prints), or with no count Enter pressed where the window opens with
// the keyboard; the window closed once the file is there.
void PrintLabels(Editor& editor, const QString& count, const QString& printed, const char* shot) {
  WhenShown(QStringLiteral("frmPrint"), [&editor, count, printed, shot](QWidget& print) {
    // Enter moves on from the window that has the keyboard: the print window, also where no
    // window manager hands it over.
    print.activateWindow();
    ASSERT_TRUE(WaitUntil([&print] { return print.isActiveWindow(); })) << "the print window never got the keyboard";
    if (!count.isEmpty()) {
      auto* countBox = Find<QLineEdit>(print, QStringLiteral("txtCount"));
      TypeInto(countBox, count);
      QTest::keyClick(countBox, Qt::Key_Return);
      EXPECT_TRUE(WaitUntil([countBox] { return QApplication::focusWidget() != countBox; })) << "Enter stayed in the box";
    }
    QWidget* at = QApplication::focusWidget();
    // Where the window opens, no button has the keyboard: the window's own Enter prints.
    if (count.isEmpty()) {
      EXPECT_EQ(qobject_cast<QPushButton*>(at), nullptr);
    }
    QTest::keyClick(at != nullptr ? at : &print, Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([printed] { return QFileInfo::exists(printed); })) << "Enter printed nothing";
    editor.shoot(shot);
    Click(Find<QPushButton>(print, QStringLiteral("cmdCancel")));
  });
  editor.key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
}

TEST(WindowKeysJourney, StaleSlot) {
  ModalWatch watch(shots);
  const QString target = InFolder("target.qlt");
  const QByteArray targetBytes = FileBytes(target);
  ASSERT_FALSE(targetBytes.isEmpty());
  Editor editor(InFolder("sample.qlt"));
  ASSERT_TRUE(editor.started);
  ASSERT_NE(editor.document(), nullptr);
  const int16_t sample = editor.document()->slot();

  // An untouched new document holds no change: it closes without a question.
  editor.newDocument();
  editor.choose("toolFile", "miFileClose");
  ASSERT_TRUE(WaitUntil([&editor] { return editor.openDocuments() == 1; }));
  ASSERT_NE(editor.document(), nullptr) << "no window is active after the close";
  EXPECT_EQ(editor.document()->slot(), sample) << "the sample's window is the active one again";
  EXPECT_EQ(editor.main.currentDocument(), editor.document());
  editor.shoot("01_closed_back_to_sample");

  // Ctrl+O replaces the document shown, once its parts' loss is confirmed.
  AnswerFileBox(target);
  WhenShown(QStringLiteral("QMessageBox"), [](QWidget& box) {
    Click(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok));
  });
  editor.key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([&editor, target] {
    return editor.document() != nullptr && editor.current() != nullptr && editor.current()->path() == target;
  })) << "target.qlt did not open in the window shown";
  const Document& read = editor.main.documentWindow(sample)->document();
  ASSERT_EQ(editor.current(), &read);
  const int targetParts = CountParts(read.partList());
  EXPECT_GT(targetParts, 0);

  editor.newDocument();
  ASSERT_NE(editor.main.currentDocument(), nullptr);
  const int16_t fresh = editor.main.currentDocument()->slot();
  const Document& made = *editor.current();
  EXPECT_NE(fresh, sample);
  EXPECT_EQ(CountParts(made.partList()), 0) << "the new document holds nothing of another's";
  EXPECT_TRUE(made.path().isEmpty());
  editor.key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(std::count(made.selectFlag().begin(), made.selectFlag().end(), -1), 0) << "Ctrl+A selects nothing";

  WhenShown(QStringLiteral("dlgText"), [](QWidget& text) {
    TypeInto(text, QStringLiteral("txtData"), QStringLiteral("HELLO"));
    Click(Find<QPushButton>(text, QStringLiteral("btnOK")));
  });
  editor.key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([&made] { return CountParts(made.partList()) == 1; }));
  EXPECT_EQ(editor.document()->windowTitle(), QStringLiteral("form%1 *").arg(fresh));

  bool asked = false;
  WhenShown(QStringLiteral("QFileDialog"), [&editor, &asked](QWidget& box) {
    asked = qobject_cast<QFileDialog*>(&box)->acceptMode() == QFileDialog::AcceptSave;
    editor.shoot("02_save_asks_where");
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  editor.key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(WaitUntil([&asked] { return asked; })) << "Ctrl+S wrote without asking where";
  EXPECT_EQ(FileBytes(target), targetBytes) << "target.qlt was written";
  EXPECT_EQ(CountParts(read.partList()), targetParts) << "the document read is untouched";

  editor.end([](QMessageBox& question) { Click(question.button(QMessageBox::Discard)); });
  EXPECT_EQ(FileBytes(target), targetBytes);
}

TEST(WindowKeysJourney, RecoverPrint) {
  ModalWatch watch(shots);
  Editor editor(InFolder("mylabel.qlt"));
  ASSERT_TRUE(editor.started);
  PrintLabels(editor, QStringLiteral("12"), QDir(PdfPrinter::folder()).filePath(QStringLiteral("mylabel.pdf")),
              "03_recover_printed");
  ASSERT_NE(editor.current(), nullptr);
  EXPECT_TRUE(DocumentChanged(*editor.current())) << "the serial numbers moved on";
  // SIGTERM's way: nobody can be asked, the changed document is kept as a recovery copy.
  EXPECT_TRUE(CommitSessionData(editor.main, false));
}

TEST(WindowKeysJourney, RecoverSave) {
  ModalWatch watch(shots);
  const QString own = InFolder("mylabel.qlt");
  QString proposed;
  WhenShown(QStringLiteral("QMessageBox"), [&proposed, own](QWidget& offer) {
    auto* box = qobject_cast<QMessageBox*>(&offer);
    EXPECT_EQ(box->text(),
              QStringLiteral("\"mylabel.qlt\" was recovered from an unexpected end of Quillet. Its serial numbers go on "
                             "from SN-000013, SN-000013, https://example.com/p/SN-000013. Discarding it prints the "
                             "serial numbers SN-000001 to SN-000012, SN-000001 to SN-000012, "
                             "https://example.com/p/SN-000001 to https://example.com/p/SN-000012 again. Do you want "
                             "to save it?"));
    WhenShown(QStringLiteral("QFileDialog"), [&proposed, own](QWidget& save) {
      auto* dialog = qobject_cast<QFileDialog*>(&save);
      proposed = dialog->directory().filePath(Find<QLineEdit>(save, QStringLiteral("fileNameEdit"))->text());
      ShootScreen(shots, QStringLiteral("keys_04_recovered_save_box"));
      // The box asks before it replaces a file: Yes.
      WhenShown(QStringLiteral("QMessageBox"), [](QWidget& replace) {
        Click(qobject_cast<QMessageBox*>(&replace)->button(QMessageBox::Yes));
      });
      QTest::keyClick(Find<QLineEdit>(save, QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == u"Save") Click(button);
    }
  });
  Editor editor;
  ASSERT_TRUE(editor.started);
  EXPECT_EQ(proposed, own) << "the save box proposes the recovered document's own file";
  EXPECT_EQ(SerialsInFile(own),
            (QStringList{QStringLiteral("SN-000013"), QStringLiteral("SN-000013"),
                         QStringLiteral("https://example.com/p/SN-000013")}));
  EXPECT_EQ(QDir(folder).entryList({QStringLiteral("mylabel*")}, QDir::Files), QStringList{QStringLiteral("mylabel.qlt")});
  ASSERT_NE(editor.current(), nullptr);
  EXPECT_FALSE(DocumentChanged(*editor.current()));
  editor.end();
}

TEST(WindowKeysJourney, TypedKeys) {
  ModalWatch watch(shots);
  Editor editor(InFolder("sample.qlt"));
  ASSERT_TRUE(editor.started);
  ASSERT_NE(editor.current(), nullptr);
  Document& doc = *editor.current();

  // The zoom box takes what is typed; a zoom out of its range is refused with the range.
  const struct {
    const char* typed;
    int16_t zoom;
    const char* shown;
  } zooms[] = {{"40", 40, "40%"}, {"30", 30, "30%"}, {"12", 30, "30%"}, {"60", 60, "60%"}, {"100", 100, "100%"}};
  for (const auto& z : zooms) {
    SCOPED_TRACE(z.typed);
    editor.typeInto(editor.box("miZoom"), QLatin1String(z.typed));
    EXPECT_EQ(doc.zoomRate(), z.zoom);
    EXPECT_EQ(editor.box("miZoom")->currentText(), QLatin1String(z.shown));
    if (QLatin1String(z.typed) == u"12") {
      EXPECT_EQ(editor.main.status().currentMessage(), QStringLiteral("The zoom takes 25 to 600 %"));
      editor.shoot("05_zoom_refused");
    }
  }

  // The size box takes 7 as 7 points for the text selected.
  const int16_t heading = PartNamed(doc, QStringLiteral("Heading"));
  ASSERT_GE(heading, 0);
  editor.click(Middle(doc.part(heading)));
  ASSERT_EQ(doc.selectFlag().at(static_cast<std::size_t>(heading)), -1) << "the heading is selected";
  editor.typeInto(editor.box("miFontSize"), QStringLiteral("7"));
  EXPECT_EQ(doc.part(heading).dFontSize_Y, 7);
  EXPECT_EQ(editor.box("miFontSize")->currentText(), QStringLiteral("7"));
  // The size taken hands the keys back to the canvas, as the zoom box does: Ctrl+A selects the
  // parts, not the box's text.
  EXPECT_EQ(editor.main.focusWidget(), &editor.canvas()) << "the keys stayed in the size box";
  editor.key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(std::count(doc.selectFlag().begin(), doc.selectFlag().begin() + CountParts(doc.partList()), int16_t{-1}),
            CountParts(doc.partList()))
      << "Ctrl+A did not select the parts";
  EXPECT_EQ(editor.box("miFontSize")->lineEdit()->selectedText(), QString());
  // A click where no part lies leaves none selected, for the steps below.
  const auto partAt = [&doc](QPointF at) {
    for (int16_t n = 0; n < CountParts(doc.partList()); ++n) {
      const PartsRec& part = doc.part(n);
      if (QRectF(QPointF(part.dPosi_X, part.dPosi_Y), QPointF(part.dPosi_X2, part.dPosi_Y2)).normalized().contains(at)) {
        return true;
      }
    }
    return false;
  };
  QPointF empty(10, 10);
  while (partAt(empty)) empty += QPointF(50, 50);
  editor.click(empty);
  ASSERT_EQ(std::count(doc.selectFlag().begin(), doc.selectFlag().begin() + CountParts(doc.partList()), int16_t{-1}), 0);

  // Each redo key redoes the undone delete of the heading.
  const int parts = CountParts(doc.partList());
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } redoKeys[] = {{"F4", Qt::Key_F4, Qt::NoModifier},
                  {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
                  {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
  for (const auto& redo : redoKeys) {
    SCOPED_TRACE(redo.name);
    editor.click(Middle(doc.part(PartNamed(doc, QStringLiteral("Heading")))));
    editor.key(Qt::Key_Delete);
    ASSERT_EQ(CountParts(doc.partList()), parts - 1);
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(CountParts(doc.partList()), parts);
    editor.key(redo.key, redo.modifiers);
    EXPECT_EQ(CountParts(doc.partList()), parts - 1) << "the delete was not redone";
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(CountParts(doc.partList()), parts);
  }

  // The page set-up opens with the keyboard on its first control, not on OK, and the arrow keys
  // move between its choices.
  WhenShown(QStringLiteral("frmPage"), [&editor](QWidget& page) {
    QWidget* focus = page.focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QStringLiteral("cmbPrinter"));
    editor.shoot("06_page_setup_focus");
    ExpectArrowsMove(Find<QRadioButton>(page, QStringLiteral("OpOrientation(0)")),
                     Find<QRadioButton>(page, QStringLiteral("OpOrientation(1)")));
    QTest::keyClick(&page, Qt::Key_Escape);
  });
  editor.choose("toolFile", "miFilePageSetup");
  EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));

  // So do the choices of a part dialog, which opens on its first control too. Its Browse box
  // offers PNG among the pictures it reads and all files, and a PNG chosen there is taken.
  const QString logo = InFolder("logo.png");
  QImage logoPicture(64, 32, QImage::Format_ARGB32);
  logoPicture.fill(Qt::transparent);
  QPainter(&logoPicture).fillRect(8, 8, 48, 16, Qt::darkBlue);
  ASSERT_TRUE(logoPicture.save(logo));
  WhenShown(QStringLiteral("dlgImage"), [&editor, logo](QWidget& image) {
    QWidget* focus = image.focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QStringLiteral("optImageWay(0)"));
    ExpectArrowsMove(Find<QRadioButton>(image, QStringLiteral("optDispMode(0)")),
                     Find<QRadioButton>(image, QStringLiteral("optDispMode(1)")));
    WhenShown(QStringLiteral("dlgFileOpen"), [&editor, logo](QWidget& box) {
      auto* files = qobject_cast<QFileDialog*>(&box);
      ASSERT_NE(files, nullptr);
      EXPECT_TRUE(files->selectedNameFilter().contains(QStringLiteral("*.png"))) << "PNG among the pictures";
      EXPECT_TRUE(files->nameFilters().contains(QStringLiteral("PNG (*.png)")));
      EXPECT_TRUE(files->nameFilters().contains(QStringLiteral("All files (*)")));
      editor.shoot("07_picture_box_filters");
      TypeFileBoxPath(box, logo);
    });
    Click(Find<QPushButton>(image, QStringLiteral("btnRef")));
    EXPECT_EQ(Find<QLabel>(image, QStringLiteral("lblImageFile"))->text(), logo) << "the PNG chosen";
    editor.shoot("08_picture_png_chosen");
    Click(Find<QPushButton>(image, QStringLiteral("btnOK")));
  });
  const int beforePicture = CountParts(doc.partList());
  editor.key(Qt::Key_I, Qt::ControlModifier);
  EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  ASSERT_EQ(CountParts(doc.partList()), beforePicture + 1) << "the PNG became a picture part";
  // Its dialog shows the picture by the name of the file it came from, not by its working copy.
  QString shownFile;
  WhenShown(QStringLiteral("dlgImage"), [&editor, &shownFile](QWidget& image) {
    shownFile = Find<QLabel>(image, QStringLiteral("lblImageFile"))->text();
    editor.shoot("08_picture_shows_its_file");
    Click(Find<QPushButton>(image, QStringLiteral("btnCancel")));
  });
  editor.doubleClick(Middle(doc.part(static_cast<int16_t>(beforePicture))));
  EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(shownFile, QStringLiteral("logo.png"));

  // Enter prints; the status bar still names the file after the window has closed and the
  // pointer has passed over the tools.
  const QString printed = QDir(PdfPrinter::folder()).filePath(QStringLiteral("sample.pdf"));
  PrintLabels(editor, QString(), printed, "09_printed_by_enter");
  auto* tools = qobject_cast<QToolBar*>(editor.main.bar().band(QStringLiteral("bndStandard")));
  for (QAction* action : tools->actions()) {
    if (QWidget* button = tools->widgetForAction(action)) QTest::mouseMove(button);
  }
  QTest::mouseMove(&editor.canvas(), QPoint(5, 5));
  QCoreApplication::processEvents();
  EXPECT_EQ(editor.main.status().currentMessage(), QStringLiteral("Printed to %1").arg(printed));
  editor.shoot("10_printed_to_stays");

  // F1 where the desktop has no program for the manual: the box says the page cannot be shown.
  bool told = false;
  WhenShown(QStringLiteral("QMessageBox"), [&editor, &told](QWidget& box) {
    told = qobject_cast<QMessageBox*>(&box)->text().startsWith(QStringLiteral("The help page can not be opened."));
    editor.shoot("11_help_without_browser");
    Click(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok));
  });
  editor.key(Qt::Key_F1);
  EXPECT_TRUE(WaitUntil([&told] { return told; })) << "F1 told nothing";

  editor.end([](QMessageBox& question) { Click(question.button(QMessageBox::Discard)); });
}

// Answers every message box shown while it lives with OK, from the event loop the box runs.
class OkToEveryBox {
 public:
  OkToEveryBox() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      texts << box->text();
      Click(box->button(QMessageBox::Ok));
    });
    timer_.start(50);
  }
  QStringList texts;

 private:
  QTimer timer_;
};

// A double click where the pointer stands, the second one reported as a double click: no move
// comes before it.
void DoubleClickInPlace(Editor& editor, QPoint pixel) {
  QWidget* canvas = &editor.canvas();
  QTest::mouseClick(canvas, Qt::LeftButton, {}, pixel);
  QTest::mousePress(canvas, Qt::LeftButton, {}, pixel);
  QTest::mouseDClick(canvas, Qt::LeftButton, {}, pixel);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, pixel);
}

// The data of every part, in list order: what a command changed.
QStringList PartsState(const Document& doc) {
  QStringList state;
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) {
    const PartsRec& part = doc.part(n);
    state << QStringLiteral("%1 %2,%3 style %4 turn %5").arg(part.sPartsName).arg(part.dPosi_X).arg(part.dPosi_Y)
                 .arg(part.iFontStyle).arg(part.iRotation);
  }
  return state;
}

TEST(WindowKeysJourney, ManyParts) {
  ModalWatch watch(shots);
  Editor editor(InFolder("sample.qlt"));
  ASSERT_TRUE(editor.started);
  ASSERT_NE(editor.current(), nullptr);
  Document& doc = *editor.current();
  const int16_t heading = PartNamed(doc, QStringLiteral("Heading"));
  ASSERT_GE(heading, 0);

  // A double click opens the part under the pointer, the first after the pointer came to it and
  // the second where it still stands: the pointer's shape no longer says so, nothing moved.
  const QPointF middle = Middle(doc.part(heading));
  int opened = 0;
  const auto openHeading = [&editor, &opened](const char* shot) {
    WhenShown(QStringLiteral("dlgText"), [&editor, &opened, shot](QWidget& text) {
      ++opened;
      editor.shoot(shot);
      QTest::keyClick(&text, Qt::Key_Escape);
    });
  };
  openHeading("20_double_click_after_a_move");
  editor.doubleClick(middle);
  ASSERT_TRUE(WaitUntil([&opened] { return opened == 1; })) << "the first double click opened nothing";
  ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(editor.canvas().cursor().shape(), Qt::ArrowCursor) << "the shape left by the dialog's opening";
  openHeading("21_double_click_where_it_stands");
  DoubleClickInPlace(editor, editor.pixel(middle.x(), middle.y()));
  EXPECT_TRUE(WaitUntil([&opened] { return opened == 2; })) << "a double click without a move opened nothing";
  ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));

  // A zoom typed hands the keys back to the canvas: PageDown and Down leave the zoom alone.
  editor.activate();
  editor.typeInto(editor.box("miZoom"), QStringLiteral("40"));
  ASSERT_EQ(doc.zoomRate(), 40);
  EXPECT_EQ(editor.box("miZoom")->currentText(), QStringLiteral("40%"));
  EXPECT_EQ(editor.main.focusWidget(), &editor.canvas()) << "the keys stayed in the zoom box";
  editor.key(Qt::Key_PageDown);
  editor.key(Qt::Key_Down);
  EXPECT_EQ(doc.zoomRate(), 40);
  EXPECT_EQ(editor.box("miZoom")->currentText(), QStringLiteral("40%"));
  editor.shoot("22_zoom_typed_keys_on_the_canvas");
  editor.typeInto(editor.box("miZoom"), QStringLiteral("100"));
  ASSERT_EQ(doc.zoomRate(), 100);

  // Copied and pasted: more parts than Undo holds, and no question, as nothing is lost.
  const int sample = CountParts(doc.partList());
  editor.key(Qt::Key_A, Qt::ControlModifier);
  editor.key(Qt::Key_C, Qt::ControlModifier);
  editor.key(Qt::Key_V, Qt::ControlModifier);
  const int parts = CountParts(doc.partList());
  ASSERT_EQ(parts, 2 * sample);
  ASSERT_GT(parts, kUndoSteps + 1);
  editor.shoot("23_pasted");

  // Dragged, made bold and turned, all of them: each goes ahead without a question.
  editor.key(Qt::Key_A, Qt::ControlModifier);
  QStringList before = PartsState(doc);
  const PartsRec& first = doc.part(heading);
  editor.drag(Middle(first), Middle(first) + QPointF(150, 150));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_NE(PartsState(doc), before) << "the drag moved nothing";
  editor.shoot("24_dragged_without_a_question");
  const struct {
    const char* band;
    const char* tool;
  } tools[] = {{"bndFormText", "miBold"}, {"bndStatus", "miStatAlignCenter"}, {"bndStatus", "miStatusRolRight"}};
  for (const auto& tool : tools) {
    SCOPED_TRACE(tool.tool);
    editor.key(Qt::Key_A, Qt::ControlModifier);
    before = PartsState(doc);
    editor.tool(tool.band, tool.tool);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NE(PartsState(doc), before) << "nothing changed";
  }
  editor.shoot("25_bold_centred_turned_without_a_question");

  // Del: the question names the command and the parts Undo cannot bring back; Enter is Cancel.
  editor.key(Qt::Key_A, Qt::ControlModifier);
  before = PartsState(doc);
  QString asked;
  WhenShown(QStringLiteral("QMessageBox"), [&editor, &asked](QWidget& box) {
    auto* question = qobject_cast<QMessageBox*>(&box);
    asked = question->text();
    EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::Cancel));
    editor.shoot("26_clear_asks_before");
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &box, Qt::Key_Return);
  });
  editor.key(Qt::Key_Delete);
  EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(asked, QStringLiteral("\"Clear\" removes %1 parts, and Undo brings back only the last 10: %2 of them cannot "
                                  "be undone. Go on?")
                       .arg(parts)
                       .arg(parts - kUndoSteps));
  EXPECT_EQ(PartsState(doc), before) << "Enter deleted what Undo cannot bring back";

  // OK goes on: every part goes (a link source's own question answered OK too), and Ctrl+Z ten
  // times brings back ten of them.
  {
    OkToEveryBox ok;
    editor.key(Qt::Key_Delete);
    EXPECT_TRUE(WaitUntil([&doc] { return CountParts(doc.partList()) == 0; })) << "the parts stayed";
    EXPECT_FALSE(ok.texts.isEmpty());
  }
  editor.shoot("27_cleared");
  for (int step = 0; step < kUndoSteps; ++step) editor.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CountParts(doc.partList()), kUndoSteps);
  editor.shoot("28_ten_back_by_undo");
  editor.end([](QMessageBox& question) { Click(question.button(QMessageBox::Discard)); });
}

// Ctrl+O, the open box's folder checked against `expected` (a screenshot `shot` taken), and the
// box left with Escape.
void ExpectOpenBoxIn(Editor& editor, const QString& expected, const char* shot) {
  QString shown;
  WhenShown(QStringLiteral("QFileDialog"), [&editor, &shown, shot](QWidget& box) {
    shown = qobject_cast<QFileDialog*>(&box)->directory().absolutePath();
    editor.shoot(shot);
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  editor.key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(WaitUntil([&shown] { return !shown.isEmpty(); })) << "no open box";
  EXPECT_EQ(shown, QDir(expected).absolutePath());
  EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
}

TEST(WindowKeysJourney, OpenFolder) {
  ModalWatch watch(shots);
  Editor editor(InFolder("sample.qlt"));
  ASSERT_TRUE(editor.started);
  const QString other = InFolder("other/other.qlt");
  AnswerFileBox(other);
  WhenShown(QStringLiteral("QMessageBox"), [](QWidget& box) {
    Click(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok));
  });
  editor.key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([&editor, other] { return editor.current() != nullptr && editor.current()->path() == other; }))
      << "other.qlt did not open";
  ExpectOpenBoxIn(editor, InFolder("other"), "12_open_box_in_last_folder");
  editor.end();
}

TEST(WindowKeysJourney, OpenFolderAgain) {
  ModalWatch watch(shots);
  Editor editor(InFolder("sample.qlt"));
  ASSERT_TRUE(editor.started);
  ExpectOpenBoxIn(editor, InFolder("other"), "13_open_box_next_start");
  editor.end();
}

TEST(WindowKeysJourney, CloseKeys) {
  ModalWatch watch(shots);
  Editor editor;
  ASSERT_TRUE(editor.started);
  for (int n = 0; n < 6; ++n) editor.newDocument();
  ASSERT_EQ(editor.openDocuments(), 6);
  editor.shoot("14_six_documents");
  for (int press = 1; press <= 6; ++press) {
    SCOPED_TRACE(press);
    // An untouched new document holds no change: it closes without a question.
    editor.key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(editor.openDocuments(), 6 - press) << "one document closed by the press";
    if (press < 6) {
      ASSERT_NE(editor.document(), nullptr) << "the next document is active";
      EXPECT_EQ(editor.main.currentDocument(), editor.document());
      EXPECT_TRUE(editor.document()->showsOpenDocument()) << "and open";
    }
  }
  editor.shoot("15_all_closed");
  editor.end();
}

// Pixels of `after` that differ from `before` within `radius` pixels of `at`.
int ChangedAround(const QImage& before, const QImage& after, QPoint at, int radius) {
  int changed = 0;
  for (int y = at.y() - radius; y <= at.y() + radius; ++y) {
    for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
      if (before.valid(x, y) && before.pixel(x, y) != after.pixel(x, y)) ++changed;
    }
  }
  return changed;
}

TEST(WindowKeysJourney, ZoomedMarks) {
  ModalWatch watch(shots);
  Editor editor;
  ASSERT_TRUE(editor.started);
  editor.newDocument();
  ASSERT_NE(editor.document(), nullptr);
  ASSERT_EQ(editor.current(), &editor.document()->document());
  Document& doc = *editor.current();
  const int16_t n = AppendPart(doc, MakePart(PartKind::kBox, QStringLiteral("BOX"), 0, 300.5, 240.25, 420, 300));
  ASSERT_GE(n, 0);
  editor.document()->Cls();
  editor.document()->RedrawLayout();
  for (const int16_t zoom : {int16_t{150}, int16_t{600}}) {
    SCOPED_TRACE(zoom);
    editor.typeInto(editor.box("miZoom"), QString::number(zoom));
    ASSERT_EQ(doc.zoomRate(), zoom);
    LayoutCanvas& canvas = editor.canvas();
    ASSERT_EQ(canvas.zoom(), zoom);
    const PartsRec part = doc.part(n);
    const QImage before = canvas.image().copy();

    // A click on the box's middle selects it: its handles come around it at the zoom.
    editor.click(Middle(part));
    ASSERT_EQ(doc.selectFlag().at(static_cast<std::size_t>(n)), -1) << "the box is selected";
    const QImage& after = canvas.image();
    for (const Handle& handle : HandlesOf(part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, false)) {
      SCOPED_TRACE(handle.number);
      const double x = canvas.atZoom(handle.at.x());
      const double y = canvas.atZoom(handle.at.y());
      const QRect square = canvas.pixelRect(x - kHandleHalf, y - kHandleHalf, x + kHandleHalf, y + kHandleHalf);
      EXPECT_GT(ChangedAround(before, after, square.topLeft(), 1), 0) << "the square's corner is drawn";
      EXPECT_EQ(ChangedAround(before, after, square.topLeft() - QPoint(4, 4), 1), 0) << "nothing outside it";
    }
    editor.shoot(zoom == 150 ? "16_marks_at_150" : "17_marks_at_600");
    canvas.image().save(QStringLiteral("%1/keys_canvas_marks_at_%2.png").arg(shots).arg(zoom));

    // The handle's square is 100 twips of the canvas across whatever the zoom: at 100 % of the
    // document it shrinks as the zoom grows.
    const double half = kHandleHalf * 100.0 / zoom;
    editor.hover({part.dPosi_X + half * 0.6, part.dPosi_Y + half * 0.6});
    EXPECT_EQ(canvas.cursor().shape(), Qt::SizeFDiagCursor) << "over the corner handle";
    editor.hover({part.dPosi_X + half * 1.8, part.dPosi_Y + half * 1.8});
    EXPECT_EQ(canvas.cursor().shape(), Qt::SizeAllCursor) << "over the box, past its handle";

    // The corner follows the pointer's travel; a pixel of the canvas is 15 twips at 100 %.
    const QPointF to(part.dPosi_X - 60, part.dPosi_Y - 45);
    editor.drag({part.dPosi_X, part.dPosi_Y}, to);
    const double pixel = 15.0 * 100 / zoom;
    const PartsRec& moved = doc.part(n);
    EXPECT_NEAR(moved.dPosi_X, to.x(), pixel);
    EXPECT_NEAR(moved.dPosi_Y, to.y(), pixel);
    EXPECT_EQ(moved.dPosi_X2, part.dPosi_X2) << "the opposite corner stays";
    EXPECT_EQ(moved.dPosi_Y2, part.dPosi_Y2);
    editor.shoot(zoom == 150 ? "18_corner_dragged_at_150" : "19_corner_dragged_at_600");
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.part(n).dPosi_X, part.dPosi_X) << "undone to the bit";
    EXPECT_EQ(doc.part(n).dPosi_Y, part.dPosi_Y);
    editor.document()->ClearSelection(-1);
  }
  editor.end([](QMessageBox& question) { Click(question.button(QMessageBox::Discard)); });
}

}  // namespace
}  // namespace qlt::test

int main(int argc, char** argv) {
  return qlt::test::JourneyMain(
      argc, argv, "WindowKeysJourney",
      "stale_slot|recover_print|recover_save|typed_keys|open_folder|open_folder_again|close_keys|many_parts|"
      "zoomed_marks",
      qlt::test::folder, qlt::test::shots);
}
