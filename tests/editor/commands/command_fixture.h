#pragma once
// The editing commands on a document of the test's own, with a window that records what the
// commands ask of it instead of drawing, message boxes recorded with scripted answers and an
// undo history of its own; RecordingRunner records their dialogs.

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/startup_defaults.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/command_window.h"
#include "dialogs/window_edit_drawing.h"
#include "editor/commands/parts_clipboard.h"
#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/editor/recording_runner.h"
#include "tests/support/document_parts.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/recording_undo_history.h"

namespace qlt::test {

// Every selection flag of the document set, the parts it holds and the numbers after them.
inline void SelectEveryFlag(Document& doc) {
  PartFlags every;
  every.fill(-1);
  doc.setSelectFlag(every);
}

// The active document window of the commands: records the lists it is given and the calls.
class FakeCommandWindow : public CommandWindow {
 public:
  FakeCommandWindow(Document& doc, UndoHistory& history)
      : document_(&doc), history_(history), subscription_(doc.subscribe(drawing_)), previous_(SetActiveDocumentWindow(this)) {
    history.follow(doc);
  }
  ~FakeCommandWindow() override { SetActiveDocumentWindow(previous_); }
  FakeCommandWindow(const FakeCommandWindow&) = delete;
  FakeCommandWindow& operator=(const FakeCommandWindow&) = delete;

  Document& document() override { return *document_; }
  // The undo history of the windows, which follows the documents they show.
  UndoHistory& history() { return history_; }
  // The window shows another document from now on, as when the user activates another window.
  void show(Document& doc) {
    document_ = &doc;
    subscription_ = doc.subscribe(drawing_);
    history_.follow(doc);
  }
  QSizeF canvasSize() const override { return {14400, 14400}; }
  QPointF viewOrigin() const override { return {}; }
  void ClearSelection(int16_t) override {
    calls.emplace_back("ClearSelection");
    document_->setSelectFlag({});
  }
  void EraseMarkedParts(const PartFlags& flags, const QString&) override {
    calls.emplace_back("EraseMarkedParts");
    erased = flags;
  }
  void RedrawBackModeParts() override { calls.emplace_back("RedrawBackModeParts"); }
  void RedrawAfterEdit(const PartFlags& flags) override {
    calls.emplace_back("RedrawAfterEdit");
    redrawn = flags;
  }
  void Redraw1Parts(int16_t) override {}
  void RepaintLayout() override { calls.emplace_back("RepaintLayout"); }
  QPointF RightClickPoint() const override { return rightClick; }
  void SelectionToolsChanged() override { calls.emplace_back("SelectionToolsChanged"); }
  void PreparePartPicture(int16_t n) override { prepared.push_back(n); }
  PartsClipboard& clipboard() override { return clipboard_; }

  // The part numbers flagged in a list.
  static std::vector<int16_t> Flagged(const PartFlags& flags) {
    std::vector<int16_t> parts;
    for (std::size_t n = 0; n < flags.size(); ++n) {
      if (flags.at(n) == -1) parts.push_back(static_cast<int16_t>(n));
    }
    return parts;
  }

  QPointF rightClick;
  std::vector<std::string> calls;
  std::vector<int16_t> prepared;
  PartFlags erased{};
  PartFlags redrawn{};

 private:
  Document* document_;
  UndoHistory& history_;
  // What the document announces of the commands' edits, drawn here as the editor's window does.
  WindowEditDrawing drawing_{*this};
  DocumentSubscription subscription_;
  PartsClipboard clipboard_;
  DocumentWindow* previous_;
};

// A new document in front, as when the user turns to another document window or a case of a
// table starts afresh: the window shows it while it lives; its undo steps go with it, so that the
// next case starts without them.
class ShownDocument {
 public:
  explicit ShownDocument(FakeCommandWindow& window) : window_(window), before_(window.document()) {
    window.show(doc);
  }
  ~ShownDocument() {
    window_.history().unfollow(doc);
    window_.show(before_);
  }
  ShownDocument(const ShownDocument&) = delete;
  ShownDocument& operator=(const ShownDocument&) = delete;

  Document doc;

 private:
  FakeCommandWindow& window_;
  Document& before_;
};

class CommandTest : public testing::Test {
 protected:
  CommandTest() {
    ResetGlobals();
    InitMessages();
    InitDefaults();
    SetBarTypeNames(0);
    InitCtrlCodeTable();
    ResetClipboardCommands();
    QGuiApplication::clipboard()->clear();
  }
  ~CommandTest() override {
    ResetClipboardCommands();
    ResetGlobals();
  }

  // Parts named "P0", "P1", ... of `kind`, drawing orders 0, 1, ..., boxes 100 twips apart.
  // On the document the window shows, as the commands act.
  void AddParts(int count, int16_t kind = PartKind::kBox) {
    for (int n = 0; n < count; ++n) {
      AppendPart(window.document(),
                 MakePart(kind, QStringLiteral("P%1").arg(n), static_cast<int16_t>(n), 100.0 * n, 100, 100, 100));
    }
  }

  void Select(std::initializer_list<int16_t> parts) {
    for (const int16_t n : parts) window.document().setSelected(n, true);
  }

  int UndoStepCount() const { return static_cast<int>(history.steps().size()); }

  Document doc;
  // Every document the window shows keeps its steps.
  RecordingUndoHistory history;
  FakeCommandWindow window{doc, history};
  RecordingMessageSink messages;
};

}  // namespace qlt::test
