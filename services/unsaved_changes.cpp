/*
 * Asks about unsaved changes one document at a time. AskToSaveChanges shows a three-button
 * question in the language of LangFlag and saves on Save. AskToSaveAllChanges walks a list and
 * stops at the first document that must stay.
 */
#include "services/unsaved_changes.h"

#include <QStringList>
#include <optional>

#include "core/document_changes.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "platform/message_box.h"
#include "services/document_saving.h"

namespace qlt {

// Any language other than 1 gets the Japanese text.
QString SaveChangesQuestion(const QString& title, int language) {
  return language == 1 ? QStringLiteral("Do you want to save the changes to \"%1\"?").arg(title)
                       : QStringLiteral("「%1」への変更を保存しますか？").arg(title);
}

QStringList SaveChangesButtons(int language) {
  if (language == 1) return {QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")};
  return {QStringLiteral("保存する"), QStringLiteral("保存しない"), QStringLiteral("キャンセル")};
}

bool AskToSaveChanges(Document& doc) {
  if (!DocumentChanged(doc)) return true;
  MessageRequest request;
  request.text = SaveChangesQuestion(doc.title(), LangFlag);
  request.caption = kMessageBoxCaption.toString();
  request.icon = MessageIcon::Question;
  request.buttons = kButtonsSaveDiscardCancel;
  request.buttonTexts = SaveChangesButtons(LangFlag);
  // Any answer other than Save or Discard, including one that matches no button, is treated as
  // Cancel.
  switch (CurrentMessageSink().show(request)) {
    case kAnswerSave: {
      const std::optional<int16_t> saved = SaveDocument(doc, kSaveModeSave);
      ReportSaveResult(saved);
      // Only a save that ran and returned 0 lets the caller go on; nullopt or another code stops
      // it.
      return saved && *saved == 0;
    }
    case kAnswerDiscard:
      return true;
    default:
      return false;
  }
}


bool AskToSaveAllChanges(std::span<Document* const> documents, const BringToFront& bringToFront) {
  for (Document* doc : documents) {
    if (!DocumentChanged(*doc)) continue;
    // The document asked about is the one in front.
    if (bringToFront) bringToFront(*doc);
    // Returning here leaves the later documents unasked.
    if (!AskToSaveChanges(*doc)) return false;
  }
  return true;
}


}  // namespace qlt
