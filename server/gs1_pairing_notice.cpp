/*
 * Writes the pairing warning found for the document's parts to the standard error stream after
 * "QltServer: Start: ", and writes nothing when none is found.
 */
#include "server/gs1_pairing_notice.h"

#include "content/label_gs1_pairing.h"
#include "core/document.h"
#include "platform/standard_descriptors.h"

namespace qlt::server {

void TellGs1Pairing(const Document& doc) {
  if (const std::optional<QString> warning = FindPrintedLabelGs1PairingWarning(doc.partList())) {
    TellStandardError(QStringLiteral("QltServer: Start: %1\n").arg(*warning));
  }
}

}  // namespace qlt::server
