// What the install gives the desktop, as a user installs into ~/.local: the build tree is
// installed into a temporary prefix whose share folder is the user's data folder
// (XDG_DATA_HOME), and the desktop's own tools answer. xdg-mime knows a ".qlt" as our type and
// names the editor's launcher for it, xdg-open starts the installed editor on the document, the
// launchers show in the menus with the icon the theme finds; after the association is set in the
// installed editor's options (real key events on Xvfb; screenshots in tests/editor/screenshots),
// documents open in the print-only edition, the installed launchers are what the install wrote
// and nothing is hidden, and setting it back gives the editor again. A second document opened
// through xdg-open while the editor runs opens in the running editor.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/editor/quillet_program.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/file_bytes.h"
#include "tests/support/folder_contents.h"
#include "tests/support/other_user.h"
#include "tests/support/required_tools.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_keyboard.h"
#include "tests/support/xvfb_server.h"

namespace {

using namespace qlt;
using namespace Qt::StringLiterals;
using test::QuilletProgram;

const QString kOptions = u"^ｵﾌﾟｼｮﾝ$"_s;
const QString kEditorOnFixture = u"^ORVANE KASTEL  Quillet Version 1\\.289 - \\[fixture\\.qlt\\]$"_s;
const QString kLightOnFixture = u"^ORVANE KASTEL  Quillet Light Version 1\\.289 -\\[fixture\\.qlt\\]$"_s;

QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The value of a key of a desktop entry as the file holds it; empty when it has none.
QString EntryKey(const QString& entry, const QString& key) {
  for (const QString& line : entry.split(u'\n')) {
    if (line.startsWith(key + u'=')) return line.mid(key.size() + 1);
  }
  return {};
}

class InstalledDesktopTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(server.problem());
    QUILLET_REQUIRE_TOOL(test::XKeyboard::problem());
    QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"xdg-mime"_s, u"xdg-open"_s, u"update-mime-database"_s}));
    ASSERT_TRUE(home.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    install.start(QStringLiteral(CMAKE_COMMAND), {u"--install"_s, QStringLiteral(QUILLET_BUILD_TREE), u"--prefix"_s, prefix()});
    ASSERT_TRUE(install.waitForFinished(600000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardOutput().toStdString();
    fixture = home.filePath(u"fixture.qlt"_s);
    ASSERT_TRUE(QFile::copy(test::SamplePath(), fixture));
    QFile::setPermissions(fixture, QFile::ReadOwner | QFile::WriteOwner);
  }

  QString prefix() const { return home.filePath(u".local"_s); }
  QString share() const { return prefix() + u"/share"_s; }
  QString launcher(const char* name) const { return share() + u"/applications/"_s + QLatin1String(name); }

  // The desktop of the test's user: the prefix's share folder is the user's data folder.
  QHash<QString, QString> desktop() const {
    return {{u"HOME"_s, home.path()}, {u"XDG_DATA_HOME"_s, share()}, {u"XDG_DATA_DIRS"_s, u"/usr/local/share:/usr/share"_s},
            {u"XDG_CURRENT_DESKTOP"_s, QString()}};
  }
  // What xdg-mime answers; empty when it failed.
  QString xdgMime(const QStringList& arguments) const {
    QProcess query;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QHash<QString, QString> variables = desktop();
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
      if (it.value().isEmpty()) environment.remove(it.key());
      else environment.insert(it.key(), it.value());
    }
    environment.insert(u"XDG_CONFIG_HOME"_s, folders.config());
    query.setProcessEnvironment(environment);
    query.start(u"xdg-mime"_s, arguments);
    if (!query.waitForFinished(60000) || query.exitCode() != 0) return {};
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
  }
  QString defaultApplication() const { return xdgMime({u"query"_s, u"default"_s, u"application/x-quillet"_s}); }

  // xdg-open on the fixture: the window that opens on it, shot, then ended with File > End.
  void openFixture(const QString& window, const QString& shot) {
    QuilletProgram opener(server.display(), folders, {fixture}, u"xdg-open"_s, desktop());
    const QString shown = x.waitForWindow(window);
    ASSERT_FALSE(shown.isEmpty()) << "xdg-open did not start " << window.toStdString();
    ASSERT_FALSE(grab(shot).isNull());
    end(opener, shown);
  }
  // File > End in the editor's main window `window`, and OK in the box that asks: it ends.
  void end(QuilletProgram& editor, const QString& window) {
    ASSERT_TRUE(x.focus(window));
    ASSERT_TRUE(x.keys({u"alt+f"_s, u"x"_s}));
    const QString box = x.waitForWindow(test::kMessageBoxName);
    ASSERT_FALSE(box.isEmpty());
    ASSERT_TRUE(x.focus(box));
    ASSERT_TRUE(x.keys({u"Return"_s}));
    EXPECT_EQ(editor.waitForExit(), 0);
  }
  // Tool > Option in the installed editor: a tab to the association's first choice, Quillet,
  // `moves` to the one wanted (none, or "Right" to Quillet Light), space to choose it, three tabs
  // past the other choices to OK.
  void chooseEdition(const QStringList& moves, const QString& shot) {
    QuilletProgram editor(server.display(), folders, {}, prefix() + u"/bin/Quillet"_s, desktop());
    const QString main = x.waitForWindow(test::kMainWindowName);
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(x.focus(main));
    ASSERT_TRUE(x.keys({u"alt+t"_s, u"Return"_s}));
    const QString options = x.waitForWindow(kOptions);
    ASSERT_FALSE(options.isEmpty());
    ASSERT_TRUE(x.focus(options));
    ASSERT_TRUE(x.keys(QStringList{u"Tab"_s} + moves + QStringList{u"space"_s}));
    ASSERT_FALSE(grab(shot).isNull());
    ASSERT_TRUE(x.keys({u"Tab"_s, u"Tab"_s, u"Tab"_s, u"space"_s}));
    EXPECT_TRUE(test::WaitUntil([&] { return !x.hasWindow(kOptions); })) << "the options stayed";
    end(editor, x.waitForWindow(test::kMainWindowName));
  }
  // The README's step after an install: the desktop's type cache made anew.
  void refreshTypes() const {
    QProcess update;
    update.start(u"update-mime-database"_s, {share() + u"/mime"_s});
    ASSERT_TRUE(update.waitForFinished(60000));
  }
  QImage grab(const QString& name) const {
    return test::GrabScreen(server.display(), QStringLiteral(EDITOR_SCREENSHOTS), name);
  }

  test::XvfbServer server;
  test::XKeyboard x{server.display()};
  test::ProgramFolders folders;
  QTemporaryDir home;
  QString fixture;
};

TEST_F(InstalledDesktopTest, TheInstallRegistersTheTypeTheLaunchersAndTheIcon) {
  const QString editor = ReadText(launcher("quillet.desktop"));
  const QString light = ReadText(launcher("quillet-light.desktop"));
  EXPECT_EQ(EntryKey(editor, u"Exec"_s), prefix() + u"/bin/Quillet %f"_s);
  EXPECT_EQ(EntryKey(light, u"Exec"_s), prefix() + u"/bin/QuilletLight %f"_s);
  EXPECT_EQ(EntryKey(editor, u"MimeType"_s), u"application/x-quillet;"_s);
  for (const QString& entry : {editor, light}) {
    EXPECT_EQ(EntryKey(entry, u"Type"_s), u"Application"_s);
    EXPECT_EQ(EntryKey(entry, u"Icon"_s), u"quillet"_s);
    EXPECT_EQ(EntryKey(entry, u"Categories"_s), u"Office;Graphics;"_s);
    EXPECT_FALSE(EntryKey(entry, u"GenericName[ja]"_s).isEmpty());
    EXPECT_TRUE(EntryKey(entry, u"NoDisplay"_s).isEmpty());
  }
  // The icon where the theme looks for an application's icon.
  for (const int size : {48, 256}) {
    const QImage icon(share() + u"/icons/hicolor/%1x%1/apps/quillet.png"_s.arg(size));
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corners stay clear";
    EXPECT_EQ(icon.pixel(size / 2, size * 3 / 10), QColor(30, 90, 170).rgb()) << "the label's band";
  }
  EXPECT_TRUE(QFile::exists(share() + u"/mime/mime.cache"_s)) << "the install refreshed the type cache";

  // The README's install step, then the desktop's tools.
  refreshTypes();
  EXPECT_EQ(xdgMime({u"query"_s, u"filetype"_s, fixture}), u"application/x-quillet"_s);
  EXPECT_EQ(defaultApplication(), u"quillet.desktop"_s);
  openFixture(kEditorOnFixture, u"installed_xdg_open_editor.png"_s);

  chooseEdition({u"Right"_s}, u"installed_options_light.png"_s);
  EXPECT_EQ(defaultApplication(), u"quillet-light.desktop"_s);
  EXPECT_EQ(ReadText(launcher("quillet.desktop")), editor) << "the installed launcher is left as it was";
  EXPECT_EQ(ReadText(launcher("quillet-light.desktop")), light);
  EXPECT_EQ(QDir(share() + u"/applications"_s).entryList({u"*.desktop"_s}, QDir::Files),
            (QStringList{u"quillet-light.desktop"_s, u"quillet.desktop"_s}))
      << "nothing of the user's shadows the installed launchers";
  openFixture(kLightOnFixture, u"installed_xdg_open_light.png"_s);

  chooseEdition({}, u"installed_options_editor.png"_s);
  EXPECT_EQ(defaultApplication(), u"quillet.desktop"_s);
  EXPECT_EQ(ReadText(launcher("quillet.desktop")), editor);
}

// A second document opened from the desktop while the editor runs opens in the running editor,
// in a window of its own beside the first; the second start hands it over and ends at once.
TEST_F(InstalledDesktopTest, ASecondDocumentOpenedFromTheDesktopOpensInTheRunningEditor) {
  refreshTypes();
  const QString second = home.filePath(u"second.qlt"_s);
  ASSERT_TRUE(QFile::copy(test::SamplePath(), second));
  QFile::setPermissions(second, QFile::ReadOwner | QFile::WriteOwner);
  QuilletProgram running(server.display(), folders, {fixture}, u"xdg-open"_s, desktop());
  ASSERT_FALSE(x.waitForWindow(kEditorOnFixture).isEmpty()) << "xdg-open did not start the editor";

  QuilletProgram handing(server.display(), folders, {second}, u"xdg-open"_s, desktop());
  EXPECT_EQ(handing.waitForExit(), 0) << "the second start handed the document over and ended";
  const QString shown = x.waitForWindow(u"^ORVANE KASTEL  Quillet Version 1\\.289 - \\[second\\.qlt\\]$"_s);
  ASSERT_FALSE(shown.isEmpty()) << "the running editor does not show the second document";
  EXPECT_TRUE(running.running());
  ASSERT_FALSE(grab(u"installed_xdg_open_second.png"_s).isNull());
  end(running, shown);
}

// Root installing into a prefix that another user owns (her ~/.local, after `sudo -E` say)
// refreshes none of its caches: the tools follow links, and hers, at the names of the caches,
// would lead them onto root's files. The install itself succeeds, every file her links lead to
// stays as it was, and her links are still there.
TEST(InstallIntoAnotherUsersPrefix, RefreshesNoCacheThroughTheirLinks) {
  QUILLET_REQUIRE_TOOL(test::OtherUser::problem());
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"update-mime-database"_s}));
  test::PassableFolder root;
  const QString roots = root.filePath(u"roots"_s);
  ASSERT_TRUE(QDir().mkpath(roots + u"/folder"_s));
  test::WriteBytes(roots + u"/shadow"_s, "root's own");
  const QString home = root.filePath(u"her"_s);
  ASSERT_TRUE(QDir().mkpath(home) && test::OtherUser::give(home, 0755));
  const QString share = home + u"/.local/share"_s;
  const QStringList links = {u"mime/mime.cache"_s, u"mime/globs2"_s, u"mime/application"_s,
                             u"applications/mimeinfo.cache"_s};
  QString plant = u"mkdir -p '%1/mime/packages' '%1/applications'"_s.arg(share);
  for (const QString& link : links) {
    plant += u" && ln -s '%1' '%2/%3'"_s.arg(link == u"mime/application" ? roots + u"/folder"_s : roots + u"/shadow"_s,
                                               share, link);
  }
  ASSERT_EQ(test::OtherUser::run(plant), 0);
  const QMap<QString, QByteArray> before = test::FolderContents(roots);

  QProcess install;
  install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  install.start(QStringLiteral(CMAKE_COMMAND), {u"--install"_s, QStringLiteral(QUILLET_BUILD_TREE), u"--prefix"_s,
                                                home + u"/.local"_s});
  ASSERT_TRUE(install.waitForFinished(600000));
  EXPECT_EQ(install.exitCode(), 0) << install.readAllStandardOutput().toStdString();
  EXPECT_EQ(test::FolderContents(roots), before) << "nothing of root's written through her links";
  for (const QString& link : links) EXPECT_TRUE(QFileInfo(share + u'/' + link).isSymLink()) << link.toStdString();
  EXPECT_TRUE(QFile::exists(share + u"/applications/quillet.desktop"_s)) << "the launchers are installed";
}

}  // namespace
