#pragma once
// One undo history of at most ten steps for all the open document windows together. A step
// records one part of one document: its whole record before a change and after it. The history
// hears the steps of the documents it follows (those the editor's windows show) from their edits
// (core/document_edit.h); a document it does not follow records none. Undo and Redo replay one
// step at a time in the step's document, bringing its window to the front first. A command that
// would record more steps than the history holds asks first (editor/commands/undo_reach.h).

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "core/document_edit.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"

namespace qlt {

class Document;

inline constexpr int kUndoSteps = 10;

class UndoHistory {
 public:
  // What the history asks of the windows around it; a member left empty is not asked.
  struct Windows {
    // The selection of the window in front is cleared, then the window of the document comes to
    // the front as the user left it; its document is the one the tools act on.
    std::function<void(Document& doc)> bringToFront;
    // The Undo and Redo tools are enabled as there is a step to undo and one to redo.
    std::function<void(bool undo, bool redo)> toolsChanged;
  };

  // One step: part n of the document. `before` has kind PartKind::kAbsent for a step that made
  // its part, `after` for one that deleted it; `after` is blank while the step is open (a
  // drawing tool's armed part, core/document_edit.h UndoChoice::kOpenStep), and only the newest
  // step can be.
  struct Step {
    Document* document = nullptr;
    int16_t n = 0;
    int16_t op = 0;  // UndoOp
    PartsRec before;
    PartsRec after;
    bool operator==(const Step&) const = default;
  };

  explicit UndoHistory(Windows windows = {});
  ~UndoHistory();
  UndoHistory(const UndoHistory&) = delete;
  UndoHistory& operator=(const UndoHistory&) = delete;

  // The document's edits record steps from now on, until unfollow().
  void follow(Document& doc);
  // The document records no more steps, and those it recorded go (it goes, or its window does).
  void unfollow(const Document& doc);

  // Undoes the newest step that is not undone; nothing when none is left. kFull or kNoMemory,
  // and nothing done, when the step's part cannot be put back into its document (the caller says
  // why); kFree otherwise.
  PartRoom undo();
  // Redoes the most recently undone step; nothing when none is undone. kFull or kNoMemory as undo.
  PartRoom redo();
  // Forgets every step.
  void clear();

  bool canUndo() const { return static_cast<int>(steps_.size()) > undone_; }
  bool canRedo() const { return undone_ > 0; }
  // The steps held, the oldest first, and how many of the newest are undone.
  const std::deque<Step>& steps() const { return steps_; }
  int undone() const { return undone_; }

 private:
  class Follower;
  friend class Follower;

  // The steps an edit of the document opened, took or finished.
  void hear(Document& doc, const PartsEdit& edit);
  void open(Document& doc, const PartsStep& part);
  void finish(const Document& doc, const PartsStep& part);
  void dropOpenStep();
  bool hasOpenStep() const;
  void forget(const Document& doc);
  void toolsChanged() const;
  void bringToFront(Document& doc) const;

  Windows windows_;
  std::deque<Step> steps_;
  int undone_ = 0;
  std::map<const Document*, std::unique_ptr<Follower>> followers_;
};

}  // namespace qlt
