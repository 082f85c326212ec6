/*
 * Asks before a Clear or Cut that destroys more parts than the undo history holds, naming the
 * command and how many parts Undo will not bring back, in the language LangFlag picks.
 */
#include "editor/commands/undo_reach.h"

#include "core/document.h"
#include "core/globals.h"
#include "editor/commands/undo_history.h"
#include "platform/language_text.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

// The command as its menu names it.
QString CommandName(DestroyingCommand command) {
  if (command == DestroyingCommand::kCut) return ByLanguage(LangFlag, u"切り取り", u"Cut");
  return ByLanguage(LangFlag, u"クリア", u"Clear");
}

}  // namespace

bool MayDestroyParts(const Document& doc, DestroyingCommand command, int destroyed) {
  // With kUndoSteps at ten, a Cut of 12 parts asks and reports 2 parts that cannot be undone; 10
  // or fewer, or a document that keeps no steps, run without a question.
  if (destroyed <= kUndoSteps || !doc.keepsSteps()) return true;
  MessageRequest request;
  request.text = ByLanguage(LangFlag,
                            u"「%1」で %2 個のパーツが消えます。元に戻すで戻せるのは最後の %3 個だけで、%4 "
                            u"個は元に戻せません。続けますか？",
                            u"\"%1\" removes %2 parts, and Undo brings back only the last %3: %4 of them cannot "
                            u"be undone. Go on?")
                     .arg(CommandName(command))
                     .arg(destroyed)
                     .arg(kUndoSteps)
                     .arg(destroyed - kUndoSteps);
  request.caption = kMessageBoxCaption.toString();
  request.icon = MessageIcon::Exclamation;
  request.buttons = kButtonsOkCancel;
  // Going on loses parts for good: only a deliberate OK does it.
  request.defaultAnswer = kAnswerCancel;
  return CurrentMessageSink().show(request) == kAnswerOk;
}

}  // namespace qlt
