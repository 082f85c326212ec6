#pragma once
// The editing commands on a document in slot 0 at a chosen zoom, with a window that records
// what the commands ask of it instead of drawing, message boxes recorded with scripted answers
// and an undo history of its own; RecordingRunner records their dialogs.

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/document.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/startup_defaults.h"
#include "core/undo_redo.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/command_window.h"
#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/editor/recording_runner.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_undo_host.h"
#include "tests/support/recording_message_sink.h"

namespace qlt::test {

// The active document window of the commands: records the lists it is given and the calls.
class FakeCommandWindow : public CommandWindow {
 public:
  FakeCommandWindow() : previous_(SetActiveDocumentWindow(this)) {}
  ~FakeCommandWindow() override { SetActiveDocumentWindow(previous_); }
  FakeCommandWindow(const FakeCommandWindow&) = delete;
  FakeCommandWindow& operator=(const FakeCommandWindow&) = delete;

  // The current slot's, so that the tests may switch documents as the editor's activation does.
  Document& document() override { return CurrentDocument(); }
  QSizeF canvasSize() const override { return {14400, 14400}; }
  QPointF viewOrigin() const override { return {}; }
  void ClearSelection(int16_t) override {
    calls.emplace_back("ClearSelection");
    SelectFlag.fill(0);
  }
  void MarkPartsInRect(PartFlags&, double, double, double, double, double, int16_t) override {}
  void ExpandRedrawList(PartFlags&, PartFlags&) override {}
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
  DocumentWindow* previous_;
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
    DocNo = 0;
    DocInUse[0] = 1;
  }
  ~CommandTest() override {
    ResetClipboardCommands();
    ResetGlobals();
  }

  // Parts named "P0", "P1", ... of `kind`, drawing orders 0, 1, ..., boxes 100 twips apart.
  static void AddParts(int count, int16_t kind = PartKind::kBox) {
    for (int n = 0; n < count; ++n) {
      AppendPart(MakePart(kind, QStringLiteral("P%1").arg(n), static_cast<int16_t>(n), 100.0 * n, 100, 100, 100));
    }
  }

  static void Select(std::initializer_list<int16_t> parts) {
    for (const int16_t n : parts) SelectFlag.at(static_cast<std::size_t>(n)) = -1;
  }

  static int UndoStepCount() {
    int steps = 0;
    while (steps < kUndoSteps && UndoParts.at(static_cast<std::size_t>(steps)).iKind != PartKind::kEmpty) ++steps;
    return steps;
  }

  FakeUndoHost undoHost;
  FakeCommandWindow window;
  RecordingMessageSink messages;
};

}  // namespace qlt::test
