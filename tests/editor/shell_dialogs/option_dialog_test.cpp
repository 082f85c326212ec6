// The options dialog: the flags it sets on OK and leaves on Cancel, the captions that follow the
// language clicked, and the file association in a private XDG_CONFIG_HOME and XDG_DATA_HOME:
// written only when an edition is chosen, read back when the dialog opens again.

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

QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class OptionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    SetBarTypeNames(0);
    previousData_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataFolder().toLocal8Bit());
  }
  void TearDown() override {
    qputenv("XDG_DATA_HOME", previousData_);
    ResetGlobals();
  }

  QString dataFolder() const { return folders_.root() + u"/data"_s; }
  QString mimeApps() const { return folders_.configFolder() + u"/mimeapps.list"_s; }
  QString entry(const char* name) const { return dataFolder() + u"/applications/"_s + QString::fromLatin1(name); }
  // Every file below the two private folders.
  QStringList writtenFiles() const {
    QStringList files;
    for (const QString& folder : {folders_.configFolder(), dataFolder()}) {
      QDir dir(folder);
      if (dir.exists()) files += dir.entryList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    }
    return files;
  }

  const QString program_ = u"/opt/quillet folder/bin"_s;
  test::PrivateFolders folders_;
  QByteArray previousData_;
};

TEST_F(OptionDialogTest, ChosenEditionIsWrittenAndShownAgainCancelWritesNothing) {
  {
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

  OptionDialog choose(program_);
  choose.optDocument[0]->click();
  choose.cmdOK->click();
  EXPECT_EQ(ReadText(entry("quillet.desktop")).section(u"Exec="_s, 1).section(u'\n', 0, 0),
            uR"("/opt/quillet folder/bin/Quillet" %f)"_s);
  EXPECT_TRUE(ReadText(entry("quillet-light.desktop")).contains(uR"(Exec="/opt/quillet folder/bin/QuilletLight" %f)"_s));
  EXPECT_TRUE(ReadText(entry("quillet.desktop")).contains(u"MimeType=application/x-quillet;"_s));
  EXPECT_TRUE(ReadText(dataFolder() + u"/mime/packages/quillet.xml"_s).contains(uR"(<glob pattern="*.qlt"/>)"_s));
  EXPECT_TRUE(ReadText(mimeApps()).contains(u"application/x-quillet=quillet.desktop;"_s));
  EXPECT_TRUE(OptionDialog(program_).optDocument[0]->isChecked());
  // Another folder's editor is not this one.
  EXPECT_TRUE(OptionDialog(u"/opt/Quillet folder/bin"_s).optDocument[1]->isChecked());

  OptionDialog light(program_);
  light.optDocument[1]->click();
  light.cmdOK->click();
  EXPECT_TRUE(ReadText(mimeApps()).contains(u"application/x-quillet=quillet-light.desktop;"_s));
  EXPECT_TRUE(OptionDialog(program_).optDocument[1]->isChecked());
}

TEST_F(OptionDialogTest, OtherEntriesOfTheUsersMimeAppsStay) {
  QDir().mkpath(folders_.configFolder());
  QFile list(mimeApps());
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\ntext/html=firefox.desktop;\n");
  list.close();
  ASSERT_TRUE(WriteAssociation(Edition::kQuillet, program_));
  ASSERT_TRUE(WriteAssociation(Edition::kQuilletLight, program_));
  EXPECT_EQ(ReadText(mimeApps()),
            u"[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
            u"application/x-quillet=quillet-light.desktop;\ntext/html=firefox.desktop;\n"_s);
}

TEST_F(OptionDialogTest, OkSetsTheFlagsCancelKeepsThemAndTheLanguageClickedCaptionsAtOnce) {
  CustomDlgFlag = 0;
  UnitFlag = 0;
  {
    OptionDialog dialog(program_);
    EXPECT_EQ(dialog.windowTitle(), u"ｵﾌﾟｼｮﾝ"_s);
    dialog.optLangage[1]->click();
    EXPECT_EQ(dialog.windowTitle(), u"Option"_s);
    EXPECT_EQ(dialog.fmUnit->title(), u"Unit"_s);
    EXPECT_EQ(dialog.optUnit[0]->text(), u"millimeter"_s);
    dialog.optDlg[1]->click();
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
