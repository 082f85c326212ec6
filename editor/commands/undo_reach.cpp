#include "editor/commands/undo_reach.h"

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/undo_host.h"
#include "core/undo_redo.h"
#include "platform/language_text.h"
#include "platform/message_box.h"

namespace qlt {

bool MayRunBeyondUndo(const Document& doc, int steps) {
  if (steps <= kUndoSteps || !CurrentUndoHost().keepsSteps(doc)) return true;
  const QString question = ByLanguage(LangFlag,
                                      u"この操作で %1 個のパーツが変わります。元に戻すは 1 回に 1 個ずつ、%2 個までなので、"
                                      u"すべては元に戻せません。続けますか？",
                                      u"This changes %1 parts. Undo brings back one part a step, %2 at most: the whole "
                                      u"change cannot be undone. Go on?")
                               .arg(steps)
                               .arg(kUndoSteps);
  return ShowTextBox(question, MessageIcon::Exclamation, kButtonsOkCancel) == kAnswerOk;
}

bool MayChangeParts(const Document& doc, const std::function<bool(int16_t n)>& changes) {
  int steps = 0;
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) steps += changes(n) ? 1 : 0;
  return MayRunBeyondUndo(doc, steps);
}

}  // namespace qlt
