// Which recovery copies a start offers: each program its own, every one until the user answers
// for it. A copy of the print-only edition is never offered by the editor, also not after that
// edition has written newer numbers into the file; a copy whose file was written after it (by
// a later run of either program) is offered all the same, as that file may lack the numbers it
// kept, and the question says that the file changed since. The note of a copy names the program
// that wrote it; a note without that name is the editor's.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/document_file_writer.h"
#include "core/recovery_copies.h"
#include "core/recovery_offers.h"
#include "tests/core/recovery_document_fixture.h"
#include "tests/support/file_bytes.h"

namespace qlt {
namespace {

constexpr RecoveryProgram kEditor = RecoveryProgram::kEditor;
constexpr RecoveryProgram kLight = RecoveryProgram::kLight;

class RecoveryOffersTest : public test::RecoveryDocumentTest {
 protected:
  // The document's file as it stands on the disk, written `secondsFromCopy` seconds from the
  // copy's own time (negative: before it).
  void storeFile(const RecoveryCopy& copy, int secondsFromCopy) {
    test::WriteBytes(doc_.path(), EncodeDocumentRecords(doc_));
    QFile file(doc_.path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime copied = QFileInfo(copy.copyPath).lastModified();
    ASSERT_TRUE(file.setFileTime(copied.addSecs(secondsFromCopy), QFileDevice::FileModificationTime));
  }
};

TEST_F(RecoveryOffersTest, EachProgramOffersItsOwnCopiesUntilTheyAreAnsweredFor) {
  enum class File { kMissing, kOlder, kNewer };
  const struct {
    const char* name;
    RecoveryProgram writer;
    File file;
    RecoveryProgram asking;
    bool offered;
    bool kept;  // the copy is still in the folder after the start asked
  } cases[] = {
      {"0: the editor's copy, its file older: the editor offers it", kEditor, File::kOlder, kEditor, true, true},
      {"1: the editor's copy, its file gone: offered", kEditor, File::kMissing, kEditor, true, true},
      {"2: the editor's copy: never the print-only edition's to offer", kEditor, File::kOlder, kLight, false, true},
      {"3: the print-only edition's copy after a print: it offers it", kLight, File::kOlder, kLight, true, true},
      {"4: the print-only edition's copy: never the editor's to offer", kLight, File::kOlder, kEditor, false, true},
      {"5: newer numbers written into the file since: the editor offers nothing and leaves it", kLight,
       File::kNewer, kEditor, false, true},
      {"6: the file written since: the edition's own copy is offered all the same", kLight, File::kNewer, kLight,
       true, true},
      {"7: the editor's copy, its file written since: offered all the same", kEditor, File::kNewer, kEditor, true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(RecoveryFolder()).removeRecursively();
    QFile::remove(doc_.path());
    const std::optional<RecoveryCopy> copy = WriteRecoveryCopy(doc_, c.writer);
    ASSERT_TRUE(copy.has_value());
    if (c.file != File::kMissing) storeFile(*copy, c.file == File::kNewer ? 60 : -60);

    const std::vector<RecoveryCopy> offered = RecoveryCopiesToOffer(c.asking);
    ASSERT_EQ(offered.size(), c.offered ? 1u : 0u);
    if (c.offered) {
      EXPECT_EQ(offered[0].copyPath, copy->copyPath);
      EXPECT_EQ(offered[0].documentPath, doc_.path());
      EXPECT_EQ(offered[0].program, c.writer);
    }
    EXPECT_EQ(QFileInfo::exists(copy->copyPath), c.kept);
    RemoveThisRunsRecoveryCopies();
  }
}

// The note names the program; a note written before notes named one is the editor's.
TEST_F(RecoveryOffersTest, TheNoteNamesTheProgramAndANoteWithoutOneIsTheEditors) {
  const std::optional<RecoveryCopy> light = WriteRecoveryCopy(doc_, kLight);
  ASSERT_TRUE(light.has_value());
  const QString note = QFileInfo(light->copyPath).path() + u'/' + QFileInfo(light->copyPath).completeBaseName() +
                       QStringLiteral(".json");
  EXPECT_EQ(QJsonDocument::fromJson(test::FileBytes(note)).object().value(QStringLiteral("Program")).toString(),
            QStringLiteral("QuilletLight"));

  const QString older = RecoveryFolder() + QStringLiteral("/document-40");
  test::WriteBytes(older + QStringLiteral(".qlt"), EncodeDocumentRecords(doc_));
  test::WriteBytes(older + QStringLiteral(".json"), "{\"Path\": \"\", \"Title\": \"older\"}");
  const std::vector<RecoveryCopy> editor = RecoveryCopiesToOffer(kEditor);
  ASSERT_EQ(editor.size(), 1u);
  EXPECT_EQ(editor[0].title, QStringLiteral("older"));
  const std::vector<RecoveryCopy> edition = RecoveryCopiesToOffer(kLight);
  ASSERT_EQ(edition.size(), 1u);
  EXPECT_EQ(edition[0].copyPath, light->copyPath);
}

// The question names the program that ended, in either language, and says so when the file was
// changed after the copy.
TEST_F(RecoveryOffersTest, TheQuestionNamesTheProgramThatEndedAndAFileChangedSince) {
  EXPECT_EQ(RecoveredDocumentQuestion(QStringLiteral("mylabel"), kLight, false, 0),
            QStringLiteral("「mylabel」をQuillet Lightの予期しない終了から復元しました。保存しますか？"));
  EXPECT_EQ(RecoveredDocumentQuestion(QStringLiteral("mylabel"), kLight, false, 1),
            QStringLiteral("\"mylabel\" was recovered from an unexpected end of Quillet Light. Do you want to save it?"));
  EXPECT_EQ(RecoveredDocumentQuestion(QStringLiteral("mylabel"), kEditor, false, 1),
            QStringLiteral("\"mylabel\" was recovered from an unexpected end of Quillet. Do you want to save it?"));
  EXPECT_EQ(RecoveredDocumentQuestion(QStringLiteral("mylabel"), kLight, true, 0),
            QStringLiteral("「mylabel」をQuillet Lightの予期しない終了から復元しました。そのファイルはその後に変更されています。"
                           "復元したドキュメントで上書きすると、その変更は失われます。保存しますか？"));
  EXPECT_EQ(RecoveredDocumentQuestion(QStringLiteral("mylabel"), kEditor, true, 1),
            QStringLiteral("\"mylabel\" was recovered from an unexpected end of Quillet. Its file has been changed "
                           "since; saving the recovered document over it replaces those changes. Do you want to save "
                           "it?"));
}

}  // namespace
}  // namespace qlt
