/*
 * Opens manual pages through ShowHelpPage, reporting a page that cannot open with its message.
 */
#include "services/manual_pages.h"

#include "core/help_pages.h"
#include "core/messages.h"

namespace qlt {

bool OpenManualPage(QStringView place) { return ShowHelpPage(place, TellManualPageMissing); }

void TellManualPageMissing(const QString& path) { ShowMessage(kHelpMissingMessage, kButtonsOk, path); }

}  // namespace qlt
