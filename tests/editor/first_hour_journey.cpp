// The editor's first hour as a new user spends it, on an X display (an Xvfb server of the test
// that starts this program), each phase a start of the program in the test's settings folder:
//
//   first_hour_journey reused_window <folder> <screenshots>   Ctrl+N, Enter; a text "FIRST"
//       added (drawn); Ctrl+W, Don't Save; Ctrl+N, Enter: the same window again, where "SECOND"
//       is drawn, Ctrl+A marks it and a double click opens its dialog; a document shown at 60 %
//       closed: the next new document's rulers and zoom box are at 100 %.
//   first_hour_journey save_as_extension <folder> <screenshots>   a new document: Save As
//       proposes form0.qlt; "target" typed where target.qlt is: the box asks about target.qlt
//       (No keeps it open, Yes replaces it), no target.QLT beside it; "shelf" typed where
//       shelf.QLT is: asked about and written as shelf.QLT.
//   first_hour_journey large_delete <folder> <screenshots>   twelve parts, Ctrl+A, Delete: the
//       editor says first that Undo brings back ten (Cancel keeps all twelve; OK deletes them),
//       and twelve Ctrl+Z bring back ten; a delete of those ten comes back whole.
//   first_hour_journey cascade <folder> <screenshots>   three new documents, Window > Cascade:
//       each keeps a size of its own, one below the other; Window > Tile, then Cascade again:
//       each keeps its tiled size; a text added in one, another window clicked, Ctrl+Z brings the
//       first forward as it stood, not maximised.
//   first_hour_journey small_items <folder> <screenshots>   a text never numbered, saved and
//       opened again, offers 1, 1, 1 and "+" when Counter is ticked; a text inserted in another
//       font shows its font in the font box; a new document left untouched holds no change, and
//       opening a file over it (other.qlt) asks nothing.
//
// Screenshots of the steps stay in <screenshots> as first_hour_*.png.

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <gtest/gtest.h>
#include <algorithm>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "editor/ruler_bar.h"
#include "tests/editor/document_read_back.h"
#include "tests/editor/journey_editor.h"
#include "tests/editor/user_events.h"
#include "tests/support/dialog_shot_checks.h"
#include "tests/support/document_parts.h"
#include "tests/support/file_bytes.h"

namespace qlt::test {
namespace {

QString folder;  // the documents
QString shots;   // the screenshots

QString InFolder(const char* name) { return folder + QLatin1Char('/') + QLatin1String(name); }

class Editor : public JourneyEditor {
 public:
  explicit Editor(const QString& commandLine = {})
      : JourneyEditor(shots, QStringLiteral("first_hour_"), commandLine) {}

  // Ctrl+T, the text typed into the new text's dialog and OK: the part added.
  void addText(const QString& text) {
    Document* doc = current();
    ASSERT_NE(doc, nullptr);
    const int16_t before = CountParts(doc->partList());
    WhenShown(QStringLiteral("dlgText"), [text](QWidget& dialog) {
      TypeInto(dialog, QStringLiteral("txtData"), text);
      Click(Find<QPushButton>(dialog, QStringLiteral("btnOK")));
    });
    key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([doc, before] { return CountParts(doc->partList()) == before + 1; })) << "no text added";
  }
  // Whether the canvas shows something where the part lies.
  bool drawn(const PartsRec& part) {
    return HasInk(canvas().image(), canvas().documentRect(part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2));
  }
  // Ctrl+W on a document that holds changes, and Don't Save.
  void closeWithoutSaving() {
    const int before = openDocuments();
    AnswerNextBox(QMessageBox::Discard);
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(WaitUntil([this, before] { return openDocuments() == before - 1; })) << "the document stayed";
  }
  // The frames of the document windows the workspace shows, in the order they were made.
  QList<QMdiSubWindow*> frames() {
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* frame : main.workspace()->subWindowList(QMdiArea::CreationOrder)) {
      if (frame->isVisible()) shown << frame;
    }
    return shown;
  }
};

// Where the horizontal ruler shows the tick of its label `text`, in twips of the canvas from its
// start; -1 when it shows none.
double RulerLabelAt(const DocumentForm& window, const QString& text) {
  const auto* ruler = window.findChild<RulerBar*>(QStringLiteral("pctMemX"));
  if (ruler == nullptr) return -1;
  for (const RulerMark& mark : ruler->marks()) {
    if (mark.label == text) return mark.at;
  }
  return -1;
}

TEST(FirstHourJourney, ReusedWindow) {
  ModalWatch watch(shots);
  Editor editor;
  ASSERT_TRUE(editor.started);
  editor.newDocument();
  DocumentForm* window = editor.document();
  ASSERT_NE(window, nullptr);
  Document& doc = window->document();
  editor.addText(QStringLiteral("FIRST"));
  EXPECT_TRUE(editor.drawn(doc.part(0))) << "FIRST drawn";
  editor.shoot("01_first_drawn");
  editor.closeWithoutSaving();

  editor.newDocument();
  ASSERT_EQ(editor.document(), window) << "the window of number 0 is used again";
  editor.addText(QStringLiteral("SECOND"));
  ASSERT_EQ(CountParts(doc.partList()), 1);
  EXPECT_EQ(doc.part(0).sLine[0], QStringLiteral("SECOND"));
  const PartsRec second = doc.part(0);
  EXPECT_TRUE(editor.drawn(second)) << "SECOND drawn in the window used again";
  editor.shoot("02_second_drawn_in_the_window_used_again");

  // Ctrl+A marks what it selects where the canvas shows it.
  editor.document()->ClearSelection(-1);
  const QImage before = editor.canvas().image().copy();
  editor.key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(doc.selectFlag().at(0), -1);
  const QRect place = editor.canvas().documentRect(second.dPosi_X, second.dPosi_Y, second.dPosi_X2, second.dPosi_Y2);
  EXPECT_NE(editor.canvas().image().copy(place.adjusted(-8, -8, 8, 8)), before.copy(place.adjusted(-8, -8, 8, 8)))
      << "the selection is marked";
  editor.shoot("03_second_selected");

  // A double click opens the part's dialog.
  bool opened = false;
  WhenShown(QStringLiteral("dlgText"), [&editor, &opened](QWidget& dialog) {
    opened = Find<QLineEdit>(dialog, QStringLiteral("txtData"))->text() == u"SECOND";
    editor.shoot("04_double_click_opens_the_dialog");
    Click(Find<QPushButton>(dialog, QStringLiteral("btnCancel")));
  });
  editor.doubleClick(Middle(second));
  EXPECT_TRUE(WaitUntil([&opened] { return opened; })) << "no dialog of SECOND";
  EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));

  // A document shown at 60 % closed: the next one's rulers and zoom box are at 100 %.
  editor.typeInto(editor.box("miZoom"), QStringLiteral("60"));
  ASSERT_EQ(doc.zoomRate(), 60);
  const double fiftyMm = 50 * 1440 / 25.4;
  EXPECT_NEAR(RulerLabelAt(*window, QStringLiteral("50")), fiftyMm * 0.6, 1) << "the ruler at 60 %";
  editor.closeWithoutSaving();
  editor.newDocument();
  ASSERT_EQ(editor.document(), window);
  EXPECT_EQ(doc.zoomRate(), 100);
  EXPECT_EQ(editor.box("miZoom")->currentText(), QStringLiteral("100%"));
  EXPECT_NEAR(RulerLabelAt(*window, QStringLiteral("50")), fiftyMm, 1) << "the ruler at 100 %";
  editor.shoot("05_rulers_at_100_after_a_document_at_60");
  editor.end();
}

TEST(FirstHourJourney, SaveAsExtension) {
  ModalWatch watch(shots);
  const QString target = InFolder("target.qlt");
  const QByteArray targetBefore = FileBytes(target);
  ASSERT_FALSE(targetBefore.isEmpty());
  const QString shelf = InFolder("shelf.QLT");
  ASSERT_TRUE(QFileInfo::exists(shelf));
  Editor editor;
  ASSERT_TRUE(editor.started);
  editor.newDocument();
  editor.addText(QStringLiteral("SAVED"));

  QString proposed;
  QStringList questions;
  const auto recordAnswer = [&editor, &questions](QMessageBox::StandardButton button, const char* shot) {
    WhenShown(QStringLiteral("QMessageBox"), [&editor, &questions, button, shot](QWidget& box) {
      questions << qobject_cast<QMessageBox*>(&box)->text();
      editor.shoot(shot);
      Click(qobject_cast<QMessageBox*>(&box)->button(button));
    });
  };
  WhenShown(QStringLiteral("QFileDialog"), [&](QWidget& box) {
    proposed = Find<QLineEdit>(box, QStringLiteral("fileNameEdit"))->text();
    editor.shoot("06_save_as_proposes_form0_qlt");
    // No: the box stays, to choose again.
    recordAnswer(QMessageBox::No, "07_replace_target_qlt_asked");
    TypeFileBoxPath(box, InFolder("target"));
    ASSERT_TRUE(WaitUntil([&questions] { return questions.size() == 1; })) << "no question about target.qlt";
    EXPECT_TRUE(box.isVisible()) << "No keeps the box open";
    recordAnswer(QMessageBox::Yes, "08_replace_target_qlt_yes");
    TypeFileBoxPath(box, InFolder("target"));
  });
  editor.choose("toolFile", "miFileSaveAs");
  ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(proposed, QStringLiteral("form0.qlt"));
  ASSERT_EQ(questions.size(), 2);
  EXPECT_TRUE(questions[0].startsWith(QStringLiteral("target.qlt already exists"))) << questions[0].toStdString();
  const QDir::Filters exactly = QDir::Files | QDir::CaseSensitive;
  EXPECT_EQ(QDir(folder).entryList({QStringLiteral("target*")}, exactly), QStringList{QStringLiteral("target.qlt")});
  EXPECT_NE(FileBytes(target), targetBefore) << "target.qlt replaced";
  ASSERT_NE(editor.current(), nullptr);
  EXPECT_EQ(editor.current()->path(), target);
  const std::optional<ReadBack> saved = ReadDocument(target);
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->parts.size(), 1u);
  EXPECT_EQ(saved->parts[0].sLine[0], QStringLiteral("SAVED"));

  // A document of that name from another system, its extension in capitals, is the one meant.
  WhenShown(QStringLiteral("QFileDialog"), [&](QWidget& box) {
    recordAnswer(QMessageBox::Yes, "09_replace_shelf_QLT_asked");
    TypeFileBoxPath(box, InFolder("shelf"));
  });
  editor.choose("toolFile", "miFileSaveAs");
  ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  ASSERT_EQ(questions.size(), 3);
  EXPECT_TRUE(questions[2].startsWith(QStringLiteral("shelf.QLT already exists"))) << questions[2].toStdString();
  EXPECT_EQ(QDir(folder).entryList({QStringLiteral("shelf*")}, exactly), QStringList{QStringLiteral("shelf.QLT")});
  EXPECT_EQ(editor.current()->path(), shelf);
  editor.shoot("10_saved_as_shelf_QLT");
  editor.end();
}

TEST(FirstHourJourney, LargeDelete) {
  ModalWatch watch(shots);
  Editor editor;
  ASSERT_TRUE(editor.started);
  editor.newDocument();
  Document& doc = *editor.current();
  const int16_t kinds[] = {PartKind::kBox, PartKind::kCircle, PartKind::kLine};
  for (int n = 0; n < 12; ++n) {
    AppendPart(doc, MakePart(kinds[n % 3], QStringLiteral("P%1").arg(n), static_cast<int16_t>(n), 300.0 + 500 * (n % 4),
                             300.0 + 500 * (n / 4), 400, 300));
  }
  editor.document()->Cls();
  editor.document()->RedrawLayout();

  // Cancel: the editor said so first, and nothing went.
  QString said;
  WhenShown(QStringLiteral("QMessageBox"), [&editor, &said](QWidget& box) {
    said = qobject_cast<QMessageBox*>(&box)->text();
    editor.shoot("11_delete_of_twelve_says_so_first");
    Click(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Cancel));
  });
  editor.key(Qt::Key_A, Qt::ControlModifier);
  editor.key(Qt::Key_Delete);
  ASSERT_TRUE(WaitUntil([&said] { return !said.isEmpty(); }));
  EXPECT_EQ(said, QStringLiteral("\"Clear\" removes 12 parts, and Undo brings back only the last 10: 2 of them "
                                 "cannot be undone. Go on?"));
  EXPECT_EQ(CountParts(doc.partList()), 12) << "Cancel deletes nothing";

  // OK: all twelve go, and Undo brings back ten of them, one a step.
  AnswerNextBox(QMessageBox::Ok);
  editor.key(Qt::Key_Delete);
  ASSERT_TRUE(WaitUntil([&doc] { return CountParts(doc.partList()) == 0; }));
  for (int k = 0; k < 12; ++k) editor.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CountParts(doc.partList()), 10);
  EXPECT_FALSE(editor.main.bar().tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditUndo"))->isEnabled());
  editor.shoot("12_ten_back_after_twelve_undos");

  // Ten parts: no question, and the delete comes back whole.
  editor.key(Qt::Key_A, Qt::ControlModifier);
  editor.key(Qt::Key_Delete);
  ASSERT_EQ(CountParts(doc.partList()), 0);
  for (int k = 0; k < 10; ++k) editor.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CountParts(doc.partList()), 10) << "a delete of ten comes back whole";
  editor.shoot("13_a_delete_of_ten_back_whole");
  editor.end(DiscardChanges);
}

TEST(FirstHourJourney, Cascade) {
  ModalWatch watch(shots);
  Editor editor;
  ASSERT_TRUE(editor.started);
  for (int n = 0; n < 3; ++n) editor.newDocument();
  ASSERT_EQ(editor.frames().size(), 3);
  const QSize area = editor.main.workspace()->viewport()->size();
  const int titleBar = editor.frames().first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr,
                                                                      editor.frames().first());

  editor.choose("toolWindow", "miWCascade");
  QList<QRect> cascaded;
  for (QMdiSubWindow* frame : editor.frames()) {
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_GT(frame->height(), area.height() / 2) << "a window of its own size, not a bare title bar";
    EXPECT_GT(frame->width(), area.width() / 2);
    cascaded << frame->geometry();
  }
  QList<QPoint> corners;
  for (const QRect& placed : cascaded) corners << placed.topLeft();
  std::sort(corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
  EXPECT_EQ(corners, (QList<QPoint>{{0, 0}, {titleBar, titleBar}, {2 * titleBar, 2 * titleBar}}));
  editor.shoot("14_cascaded");

  // Tiled, then cascaded: each keeps the size the tiling gave it.
  editor.choose("toolWindow", "miWTile");
  QList<QSize> tiled;
  for (QMdiSubWindow* frame : editor.frames()) tiled << frame->size();
  editor.choose("toolWindow", "miWCascade");
  QList<QSize> kept;
  for (QMdiSubWindow* frame : editor.frames()) kept << frame->size();
  EXPECT_EQ(kept, tiled);
  editor.shoot("15_cascaded_after_tile");

  // Undo brings the window of its step forward as it stands.
  editor.choose("toolWindow", "miWCascade");
  QMdiSubWindow* edited = editor.main.workspace()->activeSubWindow();
  ASSERT_NE(edited, nullptr);
  const QRect editedPlace = edited->geometry();
  editor.addText(QStringLiteral("UNDONE"));
  QMdiSubWindow* other = nullptr;
  for (QMdiSubWindow* frame : editor.frames()) {
    if (frame != edited) other = frame;
  }
  ASSERT_NE(other, nullptr);
  // A click on its title bar, which no other window covers.
  editor.activate();
  const QPoint title(other->width() / 2, titleBar / 2);
  QTest::mouseMove(other, title);
  QTest::mouseClick(other, Qt::LeftButton, {}, title);
  ASSERT_TRUE(WaitUntil([&editor, other] { return editor.main.workspace()->activeSubWindow() == other; }));
  editor.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor.main.workspace()->activeSubWindow(), edited) << "Undo brings its window forward";
  EXPECT_FALSE(edited->isMaximized()) << "as it stood";
  EXPECT_EQ(edited->geometry(), editedPlace);
  EXPECT_EQ(CountParts(editor.current()->partList()), 0);
  editor.shoot("16_undo_brings_its_window_forward_as_it_stood");
  editor.end(DiscardChanges);
}

// Records the message boxes shown meanwhile, answering each as its default button would.
class BoxesShown {
 public:
  BoxesShown() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible() || box == last_) return;
      last_ = box;
      texts << box->text();
      box->reject();
    });
    timer_.start(20);
  }
  QStringList texts;

 private:
  QTimer timer_;
  QMessageBox* last_ = nullptr;
};

TEST(FirstHourJourney, SmallItems) {
  ModalWatch watch(shots);
  Editor editor;
  ASSERT_TRUE(editor.started);

  // A text never numbered, saved and opened again: its file keeps no numbering, and Counter
  // offers 1, 1, 1 and "+" all the same.
  editor.newDocument();
  editor.addText(QStringLiteral("COUNT"));
  const QString counter = InFolder("counter.qlt");
  AnswerFileBox(InFolder("counter"));
  editor.key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([&counter] { return QFileInfo::exists(counter); })) << "not saved";
  AnswerFileBox(counter);
  AnswerNextBox(QMessageBox::Ok);  // message 120: the parts shown go
  editor.key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  Document& doc = *editor.current();
  ASSERT_EQ(doc.path(), counter);
  ASSERT_EQ(CountParts(doc.partList()), 1);
  const int16_t text = 0;
  ASSERT_EQ(doc.part(text).iNumbering, 0);
  EXPECT_EQ(doc.part(text).dNumLength, 0) << "the file keeps no numbering of a part not numbered";
  QStringList offered;
  WhenShown(QStringLiteral("dlgText"), [&editor, &offered](QWidget& dialog) {
    // Its tab brought forward, and the pointer moved onto the box before the click, as a hand does.
    auto* counterBox = Find<QCheckBox>(dialog, QStringLiteral("chkNubering"));
    Reveal(counterBox);
    QTest::mouseMove(counterBox, QPoint(6, counterBox->height() / 2));
    SetChecked(counterBox, true);
    for (const char* box : {"txtLength", "txtIdentical", "txtAddVal"}) {
      offered << Find<QLineEdit>(dialog, QLatin1String(box))->text();
    }
    offered << (Find<QRadioButton>(dialog, QStringLiteral("optAddVal(0)"))->isChecked() ? QStringLiteral("+")
                                                                                         : QStringLiteral("-"));
    editor.shoot("17_counter_offers_one_one_one_plus");
    Click(Find<QPushButton>(dialog, QStringLiteral("btnCancel")));
  });
  editor.doubleClick(Middle(doc.part(text)));
  EXPECT_TRUE(WaitUntil([&offered] { return !offered.isEmpty(); })) << "no dialog";
  EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("+")}));
  EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  // The font box shows the font of a text just inserted, not that of the text selected before.
  editor.click(Middle(doc.part(text)));
  const QString shownFont = doc.part(text).sFontName;
  EXPECT_EQ(editor.box("miFont")->currentText(), shownFont);
  QString chosen;
  WhenShown(QStringLiteral("dlgText"), [&chosen, shownFont](QWidget& dialog) {
    TypeInto(dialog, QStringLiteral("txtData"), QStringLiteral("INSERTED"));
    auto* fonts = Find<QListWidget>(dialog, QStringLiteral("lstFontName"));
    QListWidgetItem* other = nullptr;
    for (int i = 0; i < fonts->count() && other == nullptr; ++i) {
      if (fonts->item(i)->text() != shownFont) other = fonts->item(i);
    }
    ASSERT_NE(other, nullptr);
    Reveal(fonts);
    fonts->scrollToItem(other);
    QTest::mouseClick(fonts->viewport(), Qt::LeftButton, {}, fonts->visualItemRect(other).center());
    chosen = Find<QLineEdit>(dialog, QStringLiteral("txtFontName"))->text();
    EXPECT_EQ(chosen, other->text());
    Click(Find<QPushButton>(dialog, QStringLiteral("btnOK")));
  });
  const int16_t before = CountParts(doc.partList());
  editor.key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([&doc, before] { return CountParts(doc.partList()) == before + 1; }));
  EXPECT_EQ(doc.part(before).sFontName, chosen);
  EXPECT_EQ(editor.box("miFont")->currentText(), chosen) << "the font box shows the inserted text's font";
  editor.shoot("18_font_box_shows_the_inserted_font");

  // A new document left untouched holds no change: opening a file over it asks nothing.
  editor.newDocument();
  Document& fresh = *editor.current();
  EXPECT_FALSE(DocumentChanged(fresh));
  EXPECT_EQ(editor.document()->windowTitle(), QStringLiteral("form1"));
  editor.shoot("19_untouched_new_document");
  {
    BoxesShown boxes;
    AnswerFileBox(InFolder("other.qlt"));
    editor.key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&fresh] { return fresh.path() == InFolder("other.qlt"); })) << "other.qlt did not open";
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'|').toStdString();
  }
  editor.shoot("20_opened_over_it_unasked");
  editor.end(DiscardChanges);
}

}  // namespace
}  // namespace qlt::test

int main(int argc, char** argv) {
  return qlt::test::JourneyMain(argc, argv, "FirstHourJourney",
                                "reused_window|save_as_extension|large_delete|cascade|small_items", qlt::test::folder,
                                qlt::test::shots);
}
