// The options dialog: the flags it sets on OK and leaves on Cancel, the captions that follow the
// language clicked, and the file association in private XDG_CONFIG_HOME, XDG_DATA_HOME and
// XDG_DATA_DIRS: written only when an edition is chosen, read back when the dialog opens again,
// and never a change to a launcher the install put there.

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "core/globals.h"
#include "editor/shell_dialogs/option_dialog.h"
#include "platform/file_association.h"
#include "symbology/bar_type_names.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// An unreadable or missing file reads as empty, so comparisons treat a missing file as an empty
// text.
QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool WriteText(const QString& path, const QByteArray& text) {
  // Creates the parent folder first, taken as everything before the last slash. Returns true only
  // when every byte was written.
  QDir().mkpath(path.section(u'/', 0, -2));
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The value of a key of a desktop entry, as it stands in the file.
QString EntryKey(const QString& entry, const QString& key) {
  // Returns the first line beginning with "key=", with the value left raw, including quotes and
  // escapes. Returns empty when the key is absent. Lines are split on '\n' only.
  for (const QString& line : entry.split(u'\n')) {
    if (line.startsWith(key + u'=')) return line.mid(key.size() + 1);
  }
  return {};
}

class OptionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    // Bar type names start from language 0's list. The last test checks that Cancel keeps that
    // list and OK with language 1 switches it.
    SetBarTypeNames(0);
    // The old values are saved in the same order they are restored, index 0 for XDG_DATA_HOME and
    // index 1 for XDG_DATA_DIRS.
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"}) previous_.push_back(qgetenv(name));
    qputenv("XDG_DATA_HOME", dataFolder().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", systemFolder().toLocal8Bit());
  }
  void TearDown() override {
    qputenv("XDG_DATA_HOME", previous_[0]);
    qputenv("XDG_DATA_DIRS", previous_[1]);
    ResetGlobals();
  }

  QString dataFolder() const { return folders_.root() + u"/data"_s; }
  QString systemFolder() const { return folders_.root() + u"/system"_s; }
  QString mimeApps() const { return folders_.configFolder() + u"/mimeapps.list"_s; }
  QString entry(const char* name) const { return dataFolder() + u"/applications/"_s + QString::fromLatin1(name); }
  // Every file below the two private folders.
  QStringList writtenFiles() const {
    // Lists only the top-level entries, folders included, of the config and data folders, without
    // recursion. A folder that does not exist adds nothing.
    QStringList files;
    for (const QString& folder : {folders_.configFolder(), dataFolder()}) {
      QDir dir(folder);
      if (dir.exists()) files += dir.entryList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    }
    return files;
  }
  // What the install writes for programs in `programs`, under the data folder `share`.
  void install(const QString& share, const QString& programs) const {
    // Writes both editions' launchers, pointing at `programs`, and the document type package under
    // `share`, the way an install lays them out.
    for (const Edition edition : {Edition::kQuillet, Edition::kQuilletLight}) {
      ASSERT_TRUE(WriteText(share + u"/applications/"_s + EditionDesktopFile(edition), EditionDesktopEntry(edition, programs)));
    }
    ASSERT_TRUE(WriteText(share + u"/mime/packages/quillet.xml"_s, DocumentTypePackage()));
  }
  // The one launcher of the association's own whose name begins so ("quillet-", "quillet-light-")
  // and goes on with the folder's mark; empty when there is not exactly one.
  QString ownLauncher(const QString& stem) const {
    QStringList found;
    for (const QString& name : QDir(dataFolder() + u"/applications"_s).entryList({stem + u"*.desktop"_s})) {
      // The glob "quillet-*" also matches light launchers, so a remainder starting with "light" is
      // dropped. For example, "quillet-light-x.desktop" leaves "light-x.desktop" under the stem
      // "quillet-". An installed "quillet.desktop" matches neither stem.
      if (!name.mid(stem.size()).startsWith(u"light")) found << name;
    }
    return found.size() == 1 ? entry(found[0].toLatin1().constData()) : QString();
  }
  void choose(int option) const {
    // Each choice uses a fresh dialog that is gone after OK, so reopening the dialog shows what
    // was read back from the files.
    OptionDialog dialog(program_);
    dialog.optDocument[option]->click();
    dialog.cmdOK->click();
  }

  // The space in the folder forces the Exec line to be quoted.
  const QString program_ = u"/opt/quillet folder/bin"_s;
  test::PrivateFolders folders_;
  std::vector<QByteArray> previous_;
};

TEST_F(OptionDialogTest, ChosenEditionIsWrittenAndShownAgainCancelWritesNothing) {
  {
    // The first dialog's Cancel, after a click, and the second dialog's OK, with no change, must
    // both leave the private folders empty.
    OptionDialog first(program_);
    EXPECT_TRUE(first.optDocument[1]->isChecked());  // never associated: the print-only edition
    first.optDocument[0]->click();
    first.cmdCancel->click();
  }
  EXPECT_TRUE(writtenFiles().isEmpty());
  {
    OptionDialog unchanged(program_);
    unchanged.cmdOK->click();
  }
  EXPECT_TRUE(writtenFiles().isEmpty());

  // Nothing installed: the type, and a launcher of the association's own for this folder that
  // stays out of the menus, go into the user's data folder.
  choose(0);
  const QString editorEntry = ownLauncher(u"quillet-"_s);
  const QString editor = ReadText(editorEntry);
  EXPECT_EQ(EntryKey(editor, u"Exec"_s), uR"("/opt/quillet folder/bin/Quillet" %f)"_s);
  EXPECT_EQ(EntryKey(editor, u"Icon"_s), u"quillet"_s);
  EXPECT_EQ(EntryKey(editor, u"NoDisplay"_s), u"true"_s);
  EXPECT_TRUE(ReadText(dataFolder() + u"/mime/packages/quillet.xml"_s).contains(uR"(<glob pattern="*.qlt"/>)"_s));
  const QString editorName = editorEntry.section(u'/', -1);
  EXPECT_TRUE(ReadText(mimeApps()).contains(u"[Default Applications]\napplication/x-quillet="_s + editorName + u';'));
  EXPECT_TRUE(OptionDialog(program_).optDocument[0]->isChecked());
  // Another folder's editor is not this one.
  EXPECT_TRUE(OptionDialog(u"/opt/Quillet folder/bin"_s).optDocument[1]->isChecked());

  choose(1);
  const QString lightEntry = ownLauncher(u"quillet-light-"_s);
  EXPECT_EQ(EntryKey(ReadText(lightEntry), u"Exec"_s), uR"("/opt/quillet folder/bin/QuilletLight" %f)"_s);
  EXPECT_TRUE(ReadText(mimeApps()).contains(u"[Default Applications]\napplication/x-quillet="_s +
                                            lightEntry.section(u'/', -1) + u';'));
  EXPECT_TRUE(OptionDialog(program_).optDocument[1]->isChecked());
  // Choosing the light edition leaves the editor's own launcher byte for byte as it was.
  EXPECT_EQ(ReadText(editorEntry), editor);
  EXPECT_FALSE(QFile::exists(entry("quillet.desktop"))) << "no launcher under an installed one's name";
}

TEST_F(OptionDialogTest, InstalledLaunchersAreLeftAsTheyAreAndOnlyTheUsersChoiceChanges) {
  struct Case {
    const char* name;
    QString share;  // where the install put the launchers
  };
  const Case cases[] = {
      {"installed into the user's data folder", dataFolder()},
      {"installed for the whole system", systemFolder()},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Everything under the private root is removed so each case starts without the previous case's
    // files.
    QDir(folders_.root()).removeRecursively();
    install(row.share, program_);
    const QString installed = ReadText(row.share + u"/applications/quillet.desktop"_s);
    const QString installedLight = ReadText(row.share + u"/applications/quillet-light.desktop"_s);
    EXPECT_TRUE(OptionDialog(program_).optDocument[0]->isChecked()) << "the installed editor names the type";

    choose(1);
    EXPECT_TRUE(OptionDialog(program_).optDocument[1]->isChecked());
    choose(0);
    EXPECT_TRUE(OptionDialog(program_).optDocument[0]->isChecked());
    EXPECT_EQ(ReadText(row.share + u"/applications/quillet.desktop"_s), installed);
    EXPECT_EQ(ReadText(row.share + u"/applications/quillet-light.desktop"_s), installedLight);
    QStringList userFiles = QDir(dataFolder()).entryList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    // When the install used the user's data folder, its own files are there by design, so the
    // check is skipped.
    if (row.share == dataFolder()) userFiles = {};
    EXPECT_TRUE(userFiles.isEmpty()) << userFiles.join(u' ').toStdString();
    // The choice goes into mimeapps.list under the installed launchers' names, not copies of them.
    // The last choice, the editor, is the default, and both launchers are listed as added
    // associations.
    EXPECT_EQ(ReadText(mimeApps()),
              u"[Default Applications]\napplication/x-quillet=quillet.desktop;\n\n[Added Associations]\n"
              u"application/x-quillet=quillet.desktop;quillet-light.desktop;\n"_s);
  }
}

TEST_F(OptionDialogTest, AnInstalledLauncherOfAnotherFolderStaysBesideOneOfThisFolder) {
  // The installed launchers point at /usr/bin, another folder. The association therefore adds this
  // folder's own launcher beside them and writes no second type package.
  install(dataFolder(), u"/usr/bin"_s);
  const QString installed = ReadText(entry("quillet.desktop"));
  EXPECT_TRUE(OptionDialog(program_).optDocument[1]->isChecked()) << "the type opens another folder's editor";
  choose(0);
  EXPECT_EQ(ReadText(entry("quillet.desktop")), installed);
  EXPECT_EQ(EntryKey(ReadText(ownLauncher(u"quillet-"_s)), u"Exec"_s), uR"("/opt/quillet folder/bin/Quillet" %f)"_s);
  EXPECT_EQ(QDir(dataFolder() + u"/mime/packages"_s).entryList(QDir::Files), QStringList{u"quillet.xml"_s});
  EXPECT_TRUE(OptionDialog(program_).optDocument[0]->isChecked());
  EXPECT_TRUE(OptionDialog(u"/usr/bin"_s).optDocument[1]->isChecked());
}

TEST_F(OptionDialogTest, ExecLinesQuoteOnlyWhereTheProgramsPathNeedsIt) {
  struct Case {
    QString folder;
    QString exec;
  };
  // A plain path stays unquoted, a space needs quotes, and "%" doubles even without quotes. Inside
  // quotes, "$" and "\" are escaped with a backslash, and then every backslash is doubled for the
  // entry's string escaping. So "$" ends up with two backslashes before it, and one backslash
  // becomes four.
  const Case cases[] = {
      {u"/home/ann/.local/bin"_s, u"/home/ann/.local/bin/Quillet %f"_s},
      {u"/opt/my labels"_s, uR"("/opt/my labels/Quillet" %f)"_s},
      {u"/opt/50%"_s, u"/opt/50%%/Quillet %f"_s},
      {u"/opt/a$b"_s, uR"("/opt/a\\$b/Quillet" %f)"_s},
      {uR"(/opt/back\slash)"_s, uR"("/opt/back\\\\slash/Quillet" %f)"_s},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.folder.toStdString());
    EXPECT_EQ(EntryKey(QString::fromUtf8(EditionDesktopEntry(Edition::kQuillet, row.folder)), u"Exec"_s), row.exec);
  }
}

TEST_F(OptionDialogTest, OtherEntriesOfTheUsersMimeAppsStay) {
  install(systemFolder(), program_);
  // The existing text/plain, text/html and other sections are kept. The quillet line in Added
  // Associations goes at the head of that section, with the latest written launcher first. The
  // default line is replaced in place by the light launcher, which was written last.
  ASSERT_TRUE(WriteText(mimeApps(), "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
                                    "text/html=firefox.desktop;\napplication/x-quillet=other.desktop;\n"));
  ASSERT_TRUE(WriteAssociation(Edition::kQuillet, program_));
  ASSERT_TRUE(WriteAssociation(Edition::kQuilletLight, program_));
  EXPECT_EQ(ReadText(mimeApps()),
            u"[Added Associations]\napplication/x-quillet=quillet-light.desktop;quillet.desktop;\n"
            u"text/plain=gedit.desktop;\n\n[Default Applications]\n"
            u"text/html=firefox.desktop;\napplication/x-quillet=quillet-light.desktop;\n"_s);
}

TEST_F(OptionDialogTest, OkSetsTheFlagsCancelKeepsThemAndTheLanguageClickedCaptionsAtOnce) {
  CustomDlgFlag = 0;
  UnitFlag = 0;
  {
    OptionDialog dialog(program_);
    // ResetGlobals leaves language 0, so the first title is the Japanese one. Clicking English
    // recaptions the dialog at once, before OK.
    EXPECT_EQ(dialog.windowTitle(), u"ｵﾌﾟｼｮﾝ"_s);
    dialog.optLangage[1]->click();
    EXPECT_EQ(dialog.windowTitle(), u"Option"_s);
    EXPECT_EQ(dialog.fmUnit->title(), u"Unit"_s);
    EXPECT_EQ(dialog.optUnit[0]->text(), u"millimeter"_s);
    dialog.optDlg[1]->click();
    // Cancel keeps LangFlag, CustomDlgFlag and the bar names of language 0, even though the
    // captions had already changed.
    dialog.cmdCancel->click();
  }
  EXPECT_EQ(LangFlag, 0);
  EXPECT_EQ(CustomDlgFlag, 0);
  EXPECT_EQ(BarTypeNames[9], u"CODE-128"_s);

  OptionDialog dialog(program_);
  EXPECT_FALSE(dialog.cmdOK->isDefault());
  dialog.optLangage[1]->click();
  dialog.optDlg[1]->click();
  dialog.optUnit[1]->click();
  dialog.cmdOK->click();
  EXPECT_EQ(LangFlag, 1);
  EXPECT_EQ(CustomDlgFlag, 1);
  EXPECT_EQ(UnitFlag, 1);
  EXPECT_EQ(BarTypeNames[0], u"JAN-8"_s);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace qlt
