// Which recovery copies are offered: a start offers its own program's, an open of a file every
// copy of that file whichever program kept it, every one until the user answers for it; a copy
// that a program still running holds (one of its run's copies) is offered by neither. A copy
// whose file was written after it (by a later run of either program) is offered all the same,
// as that file may lack the numbers it kept, and the question says that the file changed since,
// names the numbers the copy goes on from and those an answer prints again. The note of a copy
// names the program that wrote it; a note without that name is the editor's.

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

using namespace Qt::StringLiterals;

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
      {"5: newer numbers written into the file since: the editor's start offers nothing and leaves it",
       kLight, File::kNewer, kEditor, false, true},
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
    EXPECT_TRUE(RecoveryCopiesToOffer(c.writer).empty()) << "in use by the run that wrote it";
    LeaveThisRunsRecoveryCopies();

    const std::vector<RecoveryCopy> offered = RecoveryCopiesToOffer(c.asking);
    ASSERT_EQ(offered.size(), c.offered ? 1u : 0u);
    if (c.offered) {
      EXPECT_EQ(offered[0].copyPath, copy->copyPath);
      EXPECT_EQ(offered[0].documentPath, doc_.path());
      EXPECT_EQ(offered[0].program, c.writer);
    }
    EXPECT_EQ(QFileInfo::exists(copy->copyPath), c.kept);
    // An open of the file is offered it, whichever program kept it.
    const std::vector<RecoveryCopy> ofFile = RecoveryCopiesOfFile(doc_.path());
    ASSERT_EQ(ofFile.size(), 1u);
    EXPECT_EQ(ofFile[0].copyPath, copy->copyPath);
    EXPECT_EQ(ofFile[0].program, c.writer);
  }
}

// The copies of a file, however its path is spelt, whichever program kept them, but those that
// a run still holds and those of other files.
TEST_F(RecoveryOffersTest, AnOpenIsOfferedEveryCopyOfItsFileThatNoRunningProgramHolds) {
  const std::optional<RecoveryCopy> editor = WriteRecoveryCopy(doc_, kEditor);
  Document other;
  test::PutParts(other, {test::MakePart(PartKind::kBox, QStringLiteral("box"))});
  other.setPath(QFileInfo(doc_.path()).path() + QStringLiteral("/other.qlt"));
  const std::optional<RecoveryCopy> otherFile = WriteRecoveryCopy(other, kLight);
  const std::optional<RecoveryCopy> light = WriteRecoveryCopy(doc_, kLight);
  ASSERT_TRUE(editor && otherFile && light);
  EXPECT_TRUE(RecoveryCopiesOfFile(doc_.path()).empty()) << "all three held by this run";
  EXPECT_TRUE(RecoveryCopyInUse(*light));
  LeaveThisRunsRecoveryCopies();
  EXPECT_FALSE(RecoveryCopyInUse(*light));
  // A copy of a run still going: written after the others were left.
  const std::optional<RecoveryCopy> running = WriteRecoveryCopy(doc_, kLight);
  ASSERT_TRUE(running.has_value());

  const QString spelt = QFileInfo(doc_.path()).path() + QStringLiteral("/./label.qlt");
  const std::vector<RecoveryCopy> offered = RecoveryCopiesOfFile(spelt);
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].copyPath, editor->copyPath);
  EXPECT_EQ(offered[1].copyPath, light->copyPath);
  EXPECT_TRUE(RecoveryCopiesOfFile(QString()).empty());
  RemoveRecoveryCopy(*editor);
  RemoveRecoveryCopy(*otherFile);
  RemoveRecoveryCopy(*light);
}

// The note names the program; a note written before notes named one is the editor's.
TEST_F(RecoveryOffersTest, TheNoteNamesTheProgramAndANoteWithoutOneIsTheEditors) {
  const std::optional<RecoveryCopy> light = WriteRecoveryCopy(doc_, kLight);
  ASSERT_TRUE(light.has_value());
  LeaveThisRunsRecoveryCopies();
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

// The question names the program that ended, in either language, says so when the file was
// changed after the copy, names the numbers the copy goes on from and those the answer prints
// again: Discard the file's, up to the one before the copy's; Save the copy's, up to the one
// before those a later run printed from the file.
TEST_F(RecoveryOffersTest, TheQuestionNamesTheProgramTheNumbersAndWhatAnAnswerPrintsAgain) {
  using Again = RecoveredNumber::Again;
  const RecoveredNumber noneAgain{u"SN-000013"_s, u"SN-000013"_s, Again::kNone, {}, {}};
  const RecoveredNumber discardRange{u"SN-000013"_s, u"SN-000010"_s, Again::kOnDiscard, u"SN-000010"_s,
                                     u"SN-000012"_s};
  const RecoveredNumber discardOne{u"SN-000011"_s, u"SN-000010"_s, Again::kOnDiscard, u"SN-000010"_s,
                                   u"SN-000010"_s};
  const RecoveredNumber saveRange{u"A05"_s, u"A08"_s, Again::kOnSave, u"A05"_s, u"A07"_s};
  const RecoveredNumber uncounted{u"X9"_s, u"Y2"_s, Again::kUncounted, {}, {}};
  const struct {
    const char* name;
    RecoveryProgram program;
    bool fileChanged;
    std::vector<RecoveredNumber> numbers;
    int language;
    QString asked;
  } cases[] = {
      {"0", kLight, false, {}, 0, u"「mylabel」をQuillet Lightの予期しない終了から復元しました。保存しますか？"_s},
      {"1", kLight, false, {}, 1,
       u"\"mylabel\" was recovered from an unexpected end of Quillet Light. Do you want to save it?"_s},
      {"2", kEditor, false, {}, 1,
       u"\"mylabel\" was recovered from an unexpected end of Quillet. Do you want to save it?"_s},
      {"3: the file changed since", kLight, true, {}, 0,
       u"「mylabel」をQuillet Lightの予期しない終了から復元しました。そのファイルはその後に変更されています。"
       u"復元したドキュメントで上書きすると、その変更は失われます。保存しますか？"_s},
      {"4: the file changed since", kEditor, true, {}, 1,
       u"\"mylabel\" was recovered from an unexpected end of Quillet. Its file has been changed since; saving the "
       u"recovered document over it replaces those changes. Do you want to save it?"_s},
      {"5: the file holds the copy's number", kEditor, true, {noneAgain}, 1,
       u"\"mylabel\" was recovered from an unexpected end of Quillet. Its serial number goes on from SN-000013. Its "
       u"file has been changed since; saving the recovered document over it replaces those changes. Do you want to "
       u"save it?"_s},
      {"6: the file changed since, behind the copy", kLight, true, {discardRange}, 1,
       u"\"mylabel\" was recovered from an unexpected end of Quillet Light. Its serial number goes on from "
       u"SN-000013. Its file has been changed since; saving the recovered document over it replaces those changes. "
       u"Discarding it prints the serial numbers SN-000010 to SN-000012 again. Do you want to save it?"_s},
      {"7: the same in Japanese", kLight, true, {discardRange}, 0,
       u"「mylabel」をQuillet Lightの予期しない終了から復元しました。連番はSN-000013から続きます。"
       u"そのファイルはその後に変更されています。復元したドキュメントで上書きすると、その変更は失われます。"
       u"破棄すると、連番SN-000010からSN-000012までをもう一度印刷します。保存しますか？"_s},
      {"8: one number behind", kLight, false, {discardOne}, 1,
       u"\"mylabel\" was recovered from an unexpected end of Quillet Light. Its serial number goes on from "
       u"SN-000011. Discarding it prints the serial number SN-000010 again. Do you want to save it?"_s},
      {"9: two parts, one ahead in the file, one that no run counts to", kEditor, true,
       {discardRange, saveRange, uncounted}, 1,
       u"\"mylabel\" was recovered from an unexpected end of Quillet. Its serial numbers go on from SN-000013, A05, "
       u"X9. Its file has been changed since; saving the recovered document over it replaces those changes. "
       u"Discarding it prints the serial numbers SN-000010 to SN-000012 again. Saving it prints the serial numbers "
       u"A05 to A07 again. Its file's serial numbers go on from Y2. Do you want to save it?"_s},
      {"10: the same in Japanese", kEditor, true, {discardRange, saveRange, uncounted}, 0,
       u"「mylabel」をQuilletの予期しない終了から復元しました。連番はSN-000013、A05、X9から続きます。"
       u"そのファイルはその後に変更されています。復元したドキュメントで上書きすると、その変更は失われます。"
       u"破棄すると、連番SN-000010からSN-000012までをもう一度印刷します。"
       u"保存すると、連番A05からA07までをもう一度印刷します。ファイルの連番はY2から続きます。保存しますか？"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RecoveredDocumentQuestion(u"mylabel"_s, c.program, c.fileChanged, c.numbers, c.language), c.asked);
  }
}

}  // namespace
}  // namespace qlt
