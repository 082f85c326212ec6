#pragma once
// The part dialogs with a document of the test's own, shown by a fake document window that
// records what the dialogs ask of it, a message recorder with scripted answers, an undo history
// that keeps the document's steps, and real key and focus events.

#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/document.h"
#include "core/document_edit.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/startup_defaults.h"
#include "dialogs/document_window.h"
#include "dialogs/window_edit_drawing.h"
#include "dialogs/modal_runner.h"
#include "dialogs/nested_dialogs.h"
#include "content/print_data_handover.h"
#include "core/print_data_change.h"
#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/support/document_parts.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/recording_undo_history.h"

namespace qlt::test {

// The active document window: a document, a canvas of a given size and view origin; records
// each call, those its document's announced edits make (as the editor's window draws them)
// among them.
class FakeDocumentWindow : public DocumentWindow {
 public:
  explicit FakeDocumentWindow(Document& doc)
      : doc_(doc), subscription_(doc.subscribe(drawing_)), previous_(SetActiveDocumentWindow(this)) {}
  ~FakeDocumentWindow() override { SetActiveDocumentWindow(previous_); }
  FakeDocumentWindow(const FakeDocumentWindow&) = delete;
  FakeDocumentWindow& operator=(const FakeDocumentWindow&) = delete;

  QSizeF canvas{14400, 14400};
  QPointF origin;
  std::vector<std::string> calls;
  PartFlags lastRedraw{};

  Document& document() override { return doc_; }
  QSizeF canvasSize() const override { return canvas; }
  QPointF viewOrigin() const override { return origin; }
  void ClearSelection(int16_t flag) override { calls.push_back("ClearSelection " + std::to_string(flag)); }
  void EraseMarkedParts(const PartFlags&, const QString& mode) override {
    calls.push_back("EraseMarkedParts " + mode.toStdString());
  }
  void RedrawBackModeParts() override { calls.push_back("RedrawBackModeParts"); }
  void RedrawAfterEdit(const PartFlags& redraw) override {
    lastRedraw = redraw;
    calls.push_back("RedrawAfterEdit");
  }
  void Redraw1Parts(int16_t n) override { calls.push_back("Redraw1Parts " + std::to_string(n)); }

 private:
  Document& doc_;
  WindowEditDrawing drawing_{*this};
  DocumentSubscription subscription_;
  DocumentWindow* previous_;
};

// A new document shown by the active window while it lives.
struct WindowDocument {
  Document doc;
  FakeDocumentWindow window{doc};
};

class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
    InitDefaults();
    SetBarTypeNames(0);
    InitCtrlCodeTable();
  }
  void TearDown() override { ResetGlobals(); }

  // The language of the user interface and of the type names.
  static void UseLanguage(int16_t lang) {
    LangFlag = lang;
    InitDefaults();
    SetBarTypeNames(lang);
  }

  WindowDocument windowDocument;
  Document& doc = windowDocument.doc;
  FakeDocumentWindow& window = windowDocument.window;
  // The window's document keeps its steps.
  RecordingUndoHistory history{&doc};
  RecordingMessageSink messages;
};

// Runs every modal dialog through a script instead of showing it, for its lifetime; the script
// sees the dialog as the type it names (a dialog of another type fails the test).
template <typename Dialog = QDialog>
class ScriptedRunner : public ModalRunner {
 public:
  explicit ScriptedRunner(std::function<void(Dialog&)> steps = {})
      : script(std::move(steps)), previous_(SetModalRunner(this)) {}
  ~ScriptedRunner() override { SetModalRunner(previous_); }
  ScriptedRunner(const ScriptedRunner&) = delete;
  ScriptedRunner& operator=(const ScriptedRunner&) = delete;

  int run(QDialog& dialog) override {
    shown.push_back(dialog.objectName());
    auto* typed = dynamic_cast<Dialog*>(&dialog);
    EXPECT_NE(typed, nullptr) << dialog.objectName().toStdString();
    if (script && typed != nullptr) script(*typed);
    return dialog.result();
  }

  std::function<void(Dialog&)> script;
  std::vector<QString> shown;  // the objectNames of the dialogs run

 private:
  ModalRunner* previous_;
};

// The multi-line editor the part dialogs open, for its lifetime: it records the exchange
// record it is opened on and answers as `answer` edits it (untouched: closed with Cancel).
class RecordingEditor : public MultiLineEditor {
 public:
  RecordingEditor() : previous_(SetMultiLineEditor(this)) {}
  ~RecordingEditor() override { SetMultiLineEditor(previous_); }
  RecordingEditor(const RecordingEditor&) = delete;
  RecordingEditor& operator=(const RecordingEditor&) = delete;
  void showModalOn(Document&) override {
    seen = MultiLineWork;
    ++opened;
    if (answer) answer(MultiLineWork);
  }
  PartsRec seen;
  int opened = 0;
  std::function<void(PartsRec& work)> answer;

 private:
  MultiLineEditor* previous_;
};

// Counts how often the dialog closes (OK, Cancel or a close from its own handlers).
class CloseCounter {
 public:
  explicit CloseCounter(QDialog& dialog) {
    QObject::connect(&dialog, &QDialog::finished, [this] { ++count; });
  }
  int count = 0;
};

// Types the text into the control key by key, as the keyboard does.
inline void Type(QWidget* control, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(control, &release);
  }
}

// The control receives and loses the focus.
inline void Enter(QWidget* control) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(control, &in);
}
inline void Leave(QWidget* control) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(control, &out);
}

}  // namespace qlt::test
