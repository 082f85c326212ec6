#pragma once
// The manual's pages as both editions open them: a page that cannot be opened is told with
// message 59, naming its file.

#include <QString>
#include <QStringView>

namespace qlt {

// Opens a place of the manual (ShowHelpPage); true when the desktop took it.
bool OpenManualPage(QStringView place);

// Message 59 naming the file of a page that cannot be opened: what ShowHelpPage and HelpKey are
// given.
void TellManualPageMissing(const QString& path);

}  // namespace qlt
