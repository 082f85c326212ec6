#pragma once
// Where the manual tells about each window of the programs and about each message, and the one
// routine that opens a page of it in the language of the interface.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <span>

namespace qlt {

// A window of the programs (its objectName, or a topic key a window names for one of its faces)
// or a panel inside one, and its place in the manual: a page, and after "#" a place on it.
struct HelpTopic {
  QStringView key;
  QStringView page;
};

// Every window and panel the manual has a place for.
std::span<const HelpTopic> HelpTopics();

// The place of a window, panel or topic key; empty when the manual has none.
QString HelpPageFor(QStringView key);

// The place of message `number` on the messages page; the part of that page about boxes
// without a number for a negative one.
QString MessageHelpPage(int number);

// The pages of the Help menus: the contents and the search over the pages.
inline constexpr QStringView kHelpContentsPage = u"index.html";
inline constexpr QStringView kHelpSearchPage = u"search.html";

// The message that tells a page of the manual that cannot be opened, naming its file.
inline constexpr int16_t kHelpMissingMessage = 59;

// Opens a place of the manual ("print_window.html", "messages.html#m103") in the language of
// LangFlag. A page that is missing, or that the desktop does not open, is told by `tellMissing`
// with the page's file (the programs show message 59 naming it). True when the desktop took it.
bool ShowHelpPage(QStringView place, const std::function<void(const QString& path)>& tellMissing);

}  // namespace qlt
