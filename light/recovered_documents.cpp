#include "light/recovered_documents.h"

#include "core/messages.h"
#include "core/recovery_copies.h"
#include "core/recovery_offers.h"
#include "light/light_document.h"
#include "light/light_window.h"
#include "platform/message_box.h"

namespace qlt::light {

void OfferRecoveredDocuments(LightWindow& window) {
  for (const RecoveryCopy& copy : RecoveryCopiesToOffer(RecoveryProgram::kLight)) {
    const int16_t answer = AskAboutRecoveredDocument(copy);
    // Looked at again once answered: what is read is what was offered, this user's own copy.
    if (!RecoveryCopyUsable(copy)) continue;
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

}  // namespace qlt::light
