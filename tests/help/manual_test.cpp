// The manual (resources/help) in both languages: every page well-formed, in its language, with
// the one stylesheet and no script; the same pages in both; every link and place resolving,
// every picture there with a text for those who cannot see it; every page reached from the
// contents; the search page's index current; a place for every window the programs name and
// for every message of the table, quoting the message as the user sees it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/globals.h"
#include "core/help_pages.h"
#include "core/messages.h"
#include "tests/help/manual_pages.h"
#include "tests/help/search_index.h"

namespace qlt::test {
namespace {

// The order of kLanguages is relied on: its index is the message language flag, 0 Japanese and 1
// English.
const QString kHelp = QStringLiteral(QUILLET_HELP);
const QStringList kLanguages = {QStringLiteral("ja"), QStringLiteral("en")};

QString Folder(const QString& language) { return kHelp + QLatin1Char('/') + language; }

// Where a link of a page leads: the language's folder, the file in it and the place on it.
struct Target {
  QString language;
  QString file;
  QString anchor;
};

// Web and mail links are not checked; every other link, whatever its scheme, is resolved as a
// file.
bool LeavesTheManual(const QString& link) {
  return link.startsWith(u"https:") || link.startsWith(u"http:") || link.startsWith(u"mailto:");
}

// A link of `page` in `language`'s folder; a link may lead to the other language's pages.
Target Resolve(const QString& language, const QString& page, const QString& link) {
  const QString file = link.section(QLatin1Char('#'), 0, 0);
  const QString anchor = link.section(QLatin1Char('#'), 1);
  // A bare "#id" stays on the page itself.
  if (file.isEmpty()) return {language, page, anchor};
  // The link is joined to the page's folder and cleaned, and the first segment is the language. On
  // en's print_window.html, ../ja/print_window.html#paper gives en/./../ja/print_window.html,
  // which is cleaned to ja/print_window.html, so the target is {ja, print_window.html, paper}.
  const QString path = QDir::cleanPath(language + QLatin1Char('/') + QFileInfo(page).path() + QLatin1Char('/') + file);
  return {path.section(QLatin1Char('/'), 0, 0), path.section(QLatin1Char('/'), 1), anchor};
}

// Caches the pages read for each language and checks places against them.
class ManualTest : public testing::Test {
 protected:
  // The pages of a language, read once.
  const QMap<QString, ManualPage>& pages(const QString& language) {
    QMap<QString, ManualPage>& read = pages_[language];
    // operator[] adds an empty map, and empty means not yet read, so a folder without pages is
    // scanned again on each call.
    if (read.isEmpty()) {
      for (const QString& file : ManualPageFiles(Folder(language)))
        read.insert(file, ReadManualPage(Folder(language), file));
    }
    return read;
  }

  // Whether a place ("page.html#id", relative to the language's folder) is in the manual.
  testing::AssertionResult placeExists(const QString& language, const QString& place) {
    // Resolved as if linked from index.html at the top of the folder, so the place is relative to
    // the language's folder.
    return placeExists(Resolve(language, QStringLiteral("index.html"), place));
  }
  // A file of the manual that is not a page (an example for programmers) needs only to be there.
  testing::AssertionResult placeExists(const Target& target) {
    if (!target.file.endsWith(u".html")) {
      if (QFileInfo(kHelp + QLatin1Char('/') + target.language + QLatin1Char('/') + target.file).isFile()) {
        return testing::AssertionSuccess();
      }
      return testing::AssertionFailure() << "no file " << target.file.toStdString();
    }
    // A page outside the ja and en folders fails here.
    if (!kLanguages.contains(target.language)) return testing::AssertionFailure() << "outside the manual";
    // pages() returns the same cached map on both calls, so its iterator can be compared with its
    // cend().
    const auto page = pages(target.language).constFind(target.file);
    if (page == pages(target.language).cend()) {
      return testing::AssertionFailure() << "no page " << target.file.toStdString();
    }
    if (!target.anchor.isEmpty() && !page->ids.contains(target.anchor)) {
      return testing::AssertionFailure() << "no place #" << target.anchor.toStdString() << " on "
                                         << target.file.toStdString();
    }
    return testing::AssertionSuccess();
  }

 private:
  QMap<QString, QMap<QString, ManualPage>> pages_;
};

TEST_F(ManualTest, EveryPageIsWellFormedInItsLanguageWithTheOneStylesheetAndNoScript) {
  EXPECT_TRUE(QFileInfo(kHelp + QStringLiteral("/manual.css")).isFile());
  for (const QString& language : kLanguages) {
    ASSERT_FALSE(pages(language).isEmpty()) << language.toStdString();
    for (const ManualPage& page : pages(language)) {
      SCOPED_TRACE((language + QLatin1Char('/') + page.file).toStdString());
      EXPECT_TRUE(page.error.isEmpty()) << page.error.toStdString();
      EXPECT_EQ(page.language, language);
      EXPECT_FALSE(page.title.isEmpty());
      // The stylesheet must be linked relative to the page's own folder, so a page at the folder's
      // top links ../manual.css. Exactly one link element is allowed.
      const QString stylesheet = QDir(Folder(language) + QLatin1Char('/') + QFileInfo(page.file).path())
                                     .relativeFilePath(kHelp + QStringLiteral("/manual.css"));
      EXPECT_EQ(page.stylesheets, QStringList{stylesheet});
      EXPECT_EQ(page.scripts, 0);
    }
  }
}

TEST_F(ManualTest, BothLanguagesHoldTheSamePagesAndPictures) {
  // QMap keys come sorted, so equal lists mean the same relative file names in both languages.
  EXPECT_EQ(pages(QStringLiteral("ja")).keys(), pages(QStringLiteral("en")).keys());
  const auto pictures = [](const QString& language) {
    // Only the files directly in each images folder are compared, sorted by name.
    QStringList names = QDir(Folder(language) + QStringLiteral("/images")).entryList(QDir::Files);
    names.sort();
    return names;
  };
  EXPECT_EQ(pictures(QStringLiteral("ja")), pictures(QStringLiteral("en")));
}

TEST_F(ManualTest, EveryLinkAndPlaceResolves) {
  for (const QString& language : kLanguages) {
    for (const ManualPage& page : pages(language)) {
      for (const QString& link : page.links) {
        if (LeavesTheManual(link)) continue;
        EXPECT_TRUE(placeExists(Resolve(language, page.file, link)))
            << language.toStdString() << "/" << page.file.toStdString() << " links " << link.toStdString();
      }
    }
  }
}

TEST_F(ManualTest, EveryPictureIsThereAndSaysWhatItShows) {
  for (const QString& language : kLanguages) {
    for (const ManualPage& page : pages(language)) {
      const QString at = language + QLatin1Char('/') + page.file;
      for (const QString& picture : page.pictures) {
        // Resolved like a link, so a picture may live in the other language's folder.
        const Target target = Resolve(language, page.file, picture);
        const QString file = Folder(target.language) + QLatin1Char('/') + target.file;
        EXPECT_TRUE(QFileInfo(file).isFile()) << at.toStdString() << " shows " << picture.toStdString();
      }
      EXPECT_TRUE(page.picturesWithoutText.isEmpty())
          << at.toStdString() << ": " << page.picturesWithoutText.join(u' ').toStdString();
    }
  }
}

// A breadth-first walk from index.html over links to existing pages of the same language; a page
// linked only from the other language counts as unreached.
TEST_F(ManualTest, EveryPageIsReachedFromTheContents) {
  for (const QString& language : kLanguages) {
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList toRead{QStringLiteral("index.html")};
    while (!toRead.isEmpty()) {
      const ManualPage& page = pages(language).value(toRead.takeFirst());
      for (const QString& link : page.links) {
        if (LeavesTheManual(link)) continue;
        const Target target = Resolve(language, page.file, link);
        const QString file = target.file;
        if (target.language == language && !reached.contains(file) && pages(language).contains(file)) {
          reached.insert(file);
          toRead << file;
        }
      }
    }
    for (const QString& file : pages(language).keys())
      EXPECT_TRUE(reached.contains(file)) << language.toStdString() << "/" << file.toStdString();
  }
}

TEST_F(ManualTest, TheSearchPageIndexesThePagesAsTheyStand) {
  for (const QString& language : kLanguages) {
    QFile page(Folder(language) + QLatin1Char('/') + kSearchPage.toString());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // Regenerating the index must leave the page unchanged. A page without its markers gives an
    // empty text, so it fails too.
    EXPECT_EQ(WithSearchIndex(text, SearchIndexText(Folder(language))), text)
        << language.toStdString() << ": run scripts/help_index.sh after changing a page";
  }
}

TEST_F(ManualTest, EveryWindowAndTheHelpMenusHaveTheirPlaceInBothLanguages) {
  for (const QString& language : kLanguages) {
    EXPECT_TRUE(placeExists(language, kHelpContentsPage.toString()));
    EXPECT_TRUE(placeExists(language, kHelpSearchPage.toString()));
    // Each topic's page, anchor included, must exist in both languages.
    for (const HelpTopic& topic : HelpTopics()) {
      EXPECT_TRUE(placeExists(language, topic.page.toString())) << topic.key.toString().toStdString();
    }
  }
}

TEST_F(ManualTest, EveryMessageOfTheTableHasItsPlaceQuotingItInBothLanguages) {
  // The message table is filled afresh before it is read.
  ResetGlobals();
  InitMessages();
  int messages = 0;
  for (int number = 0; number <= kLastMessageNumber; ++number) {
    for (int flag = 0; flag < kMessageLanguages; ++flag) {
      const QString text = FoldBlanks(MessageText(flag, number));
      // Numbers without a text in a language are not messages there and are skipped.
      if (text.isEmpty()) continue;
      ++messages;
      const QString language = kLanguages[flag];
      const QString place = MessageHelpPage(number);
      ASSERT_TRUE(placeExists(language, place)) << "message " << number << ": add its row to messages.html";
      // The row is the text of the element on messages.html whose id is the place's anchor, e.g.
      // m103 for message 103. Both sides have their blanks folded, so line breaks in the message
      // or in the page's markup do not matter.
      const QString row =
          pages(language).value(QStringLiteral("messages.html")).elementTexts.value(place.section(u'#', 1));
      EXPECT_TRUE(row.contains(text)) << language.toStdString() << " message " << number
                                      << " is quoted as it is shown: " << text.toStdString();
    }
  }
  // Guards against an empty table passing every check above.
  EXPECT_GT(messages, 100);
  // The place a number without its own row is sent to must also exist.
  for (const QString& language : kLanguages) EXPECT_TRUE(placeExists(language, MessageHelpPage(-1)));
}

}  // namespace
}  // namespace qlt::test
