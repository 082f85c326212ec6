#pragma once
// The user's manual: hand-written HTML pages, one folder per language in the help folder of the
// resources (help/ja, help/en), each page opened in the desktop's browser as a local file.
// Nothing runs through a shell: the desktop is handed a file address.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>

namespace qlt {

// The dynamic properties through which a window tells which page of the manual is its own,
// where its name alone does not say it: a topic key of the manual's table (a dialog with several
// faces) or the number of the message a box shows.
inline constexpr char kHelpTopicProperty[] = "helpTopic";
inline constexpr char kHelpMessageProperty[] = "helpMessage";

// The manual's folder of the language: help/ja for Japanese (0), help/en for any other flag.
QString HelpFolder(int16_t langFlag);

// The file of a page of the manual in the language ("print_window.html"), without the place on
// the page; the contents page when `page` is empty.
QString HelpFilePath(int16_t langFlag, QStringView page = {});

// CallHtmlHelp: opens the file at `path` in the desktop's browser, at `anchor` (an element's id)
// when one is given. False when the file does not exist or the desktop did not take it;
// `failedLater` runs when the desktop took it but found no program to show it
// (platform/desktop_opener.h).
bool CallHtmlHelp(const QString& path, const QString& anchor = {}, std::function<void()> failedLater = {});

}  // namespace qlt
