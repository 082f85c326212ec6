#include "light/recovered_documents.h"

#include "content/recovery_question.h"
#include "core/messages.h"
#include "core/recovery_copies.h"
#include "core/recovery_offers.h"
#include "light/light_document.h"
#include "light/light_window.h"
#include "platform/message_box.h"

namespace qlt::light {

namespace {

void OfferCopies(LightWindow& window, const std::vector<RecoveryCopy>& copies) {
  for (const RecoveryCopy& copy : copies) {
    const int16_t answer = AskAboutRecoveredDocument(copy);
    // Looked at again once answered: what is read is what was offered, this user's own copy,
    // left by no program still running.
    if (!RecoveryCopyUsable(copy) || RecoveryCopyInUse(copy)) continue;
    if (answer == kAnswerDiscard) {
      RemoveRecoveryCopy(copy);
      continue;
    }
    if (answer != kAnswerSave || window.openRecovered(copy) != 0) continue;
    Document& doc = window.document();
    if (SaveDocument(doc) == 0) {
      RemoveRecoveryCopy(copy);
      continue;
    }
    ShowMessage(53, kButtonsOk);
    // The window holds the numbers now; the copy goes once they are kept as this run's.
    if (KeepPrintedDocument(doc, RecoveryProgram::kLight)) RemoveRecoveryCopy(copy);
    return;
  }
}

}  // namespace

void OfferRecoveredDocuments(LightWindow& window) {
  std::vector<RecoveryCopy> copies = RecoveryCopiesToOffer(RecoveryProgram::kLight);
  for (const RecoveryCopy& copy : RecoveryCopiesOfFile(window.document().path())) {
    if (copy.program != RecoveryProgram::kLight) copies.push_back(copy);
  }
  OfferCopies(window, copies);
}

void OfferCopiesOfOpenedDocument(LightWindow& window) {
  OfferCopies(window, RecoveryCopiesOfFile(window.document().path()));
}

}  // namespace qlt::light
