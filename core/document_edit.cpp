#include "core/document_edit.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/document.h"
#include "core/parts_order.h"

namespace qlt {

namespace {

std::size_t At(int n) { return static_cast<std::size_t>(n); }

}  // namespace

PartsEditor::PartsEditor(const Document& doc) {
  const PartList parts = doc.partList();
  records_.assign(parts.begin(), parts.end());
}

const PartsRec& PartsEditor::part(int16_t n) const {
  if (n < 0 || n > kLastPartNo + 1) throw std::out_of_range("part number");
  return At(n) < records_.size() ? records_[At(n)] : BlankPartsRec;
}

void PartsEditor::name(int16_t n, int16_t op) {
  if (n < 0 || At(n) >= records_.size()) throw std::out_of_range("part number");
  const auto named = std::find_if(named_.begin(), named_.end(), [n](const Named& step) { return step.n == n; });
  if (named == named_.end()) {
    named_.push_back({n, op});
  } else if (op == UndoOp::kDelete) {
    named->op = op;
  }
}

PartsRec& PartsEditor::change(int16_t n) {
  name(n, UndoOp::kChange);
  return records_[At(n)];
}

void PartsEditor::remove(int16_t n) {
  name(n, UndoOp::kDelete);
  records_[At(n)] = BlankPartsRec;
  removes_ = true;
}

void Document::editParts(UndoChoice undo, const std::function<void(PartsEditor&)>& edit) {
  PartsEditor editor(*this);
  edit(editor);
  std::vector<PartsRec>& staged = editor.records_;
  const auto named = [&editor](std::size_t n) {
    return std::any_of(editor.named_.begin(), editor.named_.end(),
                       [n](const PartsEditor::Named& step) { return At(step.n) == n; });
  };

  // Which records change, by their numbers before the edit; a removal moves every part after it.
  PartsEdit notice;
  notice.undo = undo;
  const int16_t countBefore = CountParts(partList());
  std::size_t firstRemoved = staged.size();
  for (const PartsEditor::Named& step : editor.named_) {
    if (step.op == UndoOp::kDelete) firstRemoved = std::min(firstRemoved, At(step.n));
  }
  for (std::size_t n = 0; n < staged.size(); ++n) {
    const bool moves = n >= firstRemoved && n < At(countBefore);
    if (moves || named(n) || (editor.wholeList_ && staged[n] != records_[n])) {
      notice.before.push_back(static_cast<int16_t>(n));
    }
  }
  if (notice.before.empty()) return;
  listeners_.tell([&notice](DocumentListener& listener) { listener.partsChanging(notice); });

  // The steps are taken by the numbers the parts have before the list closes up. A part is named
  // once, so its record before the edit is the one the step before it left.
  if (undo != UndoChoice::kNoStep) {
    for (const PartsEditor::Named& step : editor.named_) {
      notice.steps.push_back({step.n, step.op, records_[At(step.n)], staged[At(step.n)]});
    }
  }
  for (const int16_t n : notice.before) records_[At(n)] = std::move(staged[At(n)]);
  if (editor.removes_) packParts(countBefore);
  if (editor.gapsWithoutSteps_) {
    // The numbers the steps would hold, this edit's among them, name other parts now.
    notice.steps.clear();
    voidSteps();
  }

  const int16_t countAfter = CountParts(partList());
  for (const int16_t n : notice.before) {
    if (At(n) < firstRemoved && n < countAfter) notice.after.push_back(n);
  }
  for (int16_t n = static_cast<int16_t>(std::min(firstRemoved, At(countAfter))); n < countAfter; ++n) {
    notice.after.push_back(n);
  }
  if (editor.marksChanged_) setChanged(true);
  listeners_.tell([&notice](DocumentListener& listener) { listener.partsEdited(notice); });
}

void Document::editPart(int16_t n, UndoChoice undo, const std::function<void(PartsRec&)>& change) {
  editParts(undo, [&](PartsEditor& edit) { change(edit.change(n)); });
}

void Document::replacePart(int16_t n, const PartsRec& record, UndoChoice undo) {
  editParts(undo, [&](PartsEditor& edit) { edit.change(n) = record; });
}

void Document::editPageInfo(const std::function<void(PageInfo&)>& edit) {
  PageInfo page = pageInfo_;
  edit(page);
  if (page == pageInfo_) return;
  pageInfo_ = page;
  setChanged(true);
}

void Document::voidSteps() {
  listeners_.tell([](DocumentListener& listener) { listener.stepsVoided(); });
}

bool Document::keepsSteps() const {
  bool kept = false;
  listeners_.tell([&kept](const DocumentListener& listener) { kept = kept || listener.keepsSteps(); });
  return kept;
}

void Document::clearSelection() {
  listeners_.tell([](DocumentListener& listener) { listener.selectionClearing(); });
  const int16_t count = CountParts(partList());
  for (int16_t n = 0; n < count; ++n) setSelected(n, false);
}

void Document::settleRead(const std::function<void(PartsCopy)>& settle) {
  settle({records_.data(), records_.size()});
}

void Document::refreshPart(int16_t n, const std::function<void(PartsRec&)>& refresh) {
  checkPart(n);
  if (At(n) >= records_.size()) return;
  refresh(records_[At(n)]);
}

// The selection marks move with the parts they belong to.
void Document::packParts(int16_t count) {
  std::vector<int16_t> kept;
  for (int16_t n = 0; n < count; ++n) {
    if (records_[At(n)].iKind != PartKind::kEmpty) kept.push_back(selectFlag_.at(At(n)));
  }
  PackParts({records_.data(), records_.size()}, count);
  for (std::size_t n = 0; n < At(count); ++n) selectFlag_.at(n) = n < kept.size() ? kept[n] : int16_t{0};
}

}  // namespace qlt
