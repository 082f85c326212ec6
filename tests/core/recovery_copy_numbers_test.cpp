// The numbers of recovery copies: only names the copies are written under count (digits alone,
// no sign, blank or leading zero, within the numbers copies take), so that a copy listed is the
// very file its number names; the next number never overflows, and a copy written beside a
// copy of the largest number is kept and offered. A document printed from is kept as a copy at
// once, one copy a document, until its file holds it again; a copy kept for a job the printer
// did not take goes, or gives way to the document as the print before it left it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/document_file_writer.h"
#include "core/globals.h"
#include "core/recovery_copies.h"
#include "core/startup_defaults.h"
#include "tests/core/recovery_document_fixture.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/environment_change.h"
#include "tests/support/file_bytes.h"

namespace qlt {
namespace {

class RecoveryCopyNumbersTest : public test::RecoveryDocumentTest {
 protected:
  // The recovery folder, made as the program makes it (mode 0700).
  QString folder() {
    const QString made = RecoveryFolder();
    EXPECT_TRUE(QDir().mkpath(made));
    QFile::setPermissions(made, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return made;
  }
  // A copy of the document and its note planted under the name `stem` (.qlt and .json).
  void plant(const QString& stem) {
    const QString at = folder() + u'/' + stem;
    test::WriteBytes(at + QStringLiteral(".qlt"), EncodeDocumentRecords(doc_));
    test::WriteBytes(at + QStringLiteral(".json"), "{\"Path\": \"/planted.qlt\", \"Title\": \"planted\"}");
  }
  static QStringList Offered() {
    QStringList names;
    for (const RecoveryCopy& copy : RecoveryCopies()) names << QFileInfo(copy.copyPath).fileName();
    return names;
  }

};

TEST_F(RecoveryCopyNumbersTest, OnlyPlainNumbersNameCopiesAndTheNextNumberNeverOverflows) {
  const struct {
    const char* name;
    QStringList planted;
    QStringList offeredBefore;  // what the folder offers with the planted names alone
    const char* written;        // the name the next copy takes
  } cases[] = {
      {"0: the largest int, one past the numbers copies take", {QStringLiteral("document-2147483647")}, {}, "document-1.qlt"},
      {"1: a sign, a blank, leading zeros, letters, nothing, zero",
       {QStringLiteral("document-+5"), QStringLiteral("document- 5"), QStringLiteral("document-05"),
        QStringLiteral("document-5a"), QStringLiteral("document-"), QStringLiteral("document-0"),
        QStringLiteral("document--1")},
       {},
       "document-1.qlt"},
      {"2: ten digits", {QStringLiteral("document-1000000000")}, {}, "document-1.qlt"},
      {"3: the largest number a copy takes: the lowest free one follows",
       {QStringLiteral("document-999999999"), QStringLiteral("document-1")},
       {QStringLiteral("document-1.qlt"), QStringLiteral("document-999999999.qlt")},
       "document-2.qlt"},
      {"4: plain numbers: the next one up", {QStringLiteral("document-7"), QStringLiteral("document-12")},
       {QStringLiteral("document-7.qlt"), QStringLiteral("document-12.qlt")}, "document-13.qlt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(RecoveryFolder()).removeRecursively();
    for (const QString& stem : c.planted) plant(stem);
    EXPECT_EQ(Offered(), c.offeredBefore) << "only copies named as written are offered";
    for (const RecoveryCopy& copy : RecoveryCopies()) EXPECT_TRUE(RecoveryCopyUsable(copy)) << copy.copyPath.toStdString();

    const std::optional<RecoveryCopy> written = WriteRecoveryCopy(doc_, RecoveryProgram::kEditor);
    ASSERT_TRUE(written.has_value()) << "kept";
    EXPECT_EQ(QFileInfo(written->copyPath).fileName(), QLatin1String(c.written));
    EXPECT_TRUE(Offered().contains(QLatin1String(c.written))) << "and offered";
    EXPECT_EQ(test::FileBytes(written->copyPath).left(EncodeDocumentRecords(doc_).size()), EncodeDocumentRecords(doc_));
    RemoveThisRunsRecoveryCopies();
    // The names that are no copies are left alone.
    for (const QString& stem : c.planted) {
      EXPECT_TRUE(QFileInfo::exists(RecoveryFolder() + u'/' + stem + QStringLiteral(".qlt"))) << stem.toStdString();
    }
  }
}

TEST_F(RecoveryCopyNumbersTest, APrintedDocumentIsKeptAtOnceOneCopyADocumentUntilItsFileHoldsIt) {
  Document other;
  test::PutParts(other, {test::MakePart(PartKind::kCircle, QStringLiteral("circle"))});
  other.setTitle(QStringLiteral("form1"));
  MarkDocumentChanged(other);

  ASSERT_TRUE(KeepPrintedDocument(doc_, RecoveryProgram::kEditor));
  ASSERT_TRUE(KeepPrintedDocument(other, RecoveryProgram::kEditor));
  std::vector<RecoveryCopy> copies = RecoveryCopies();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].documentPath, doc_.path());
  EXPECT_EQ(copies[0].title, QStringLiteral("label.qlt"));
  EXPECT_EQ(copies[1].title, QStringLiteral("form1"));

  // Printed again: its copy is the document as it is now, in place of the first.
  test::PutParts(doc_, {test::MakePart(PartKind::kBox, QStringLiteral("box")), test::MakePart(PartKind::kLine, QStringLiteral("line"))});
  ASSERT_TRUE(KeepPrintedDocument(doc_, RecoveryProgram::kEditor));
  copies = RecoveryCopies();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].title, QStringLiteral("form1"));
  EXPECT_EQ(QFileInfo(copies[1].copyPath).fileName(), QStringLiteral("document-3.qlt"));
  EXPECT_EQ(test::FileBytes(copies[1].copyPath).left(EncodeDocumentRecords(doc_).size()), EncodeDocumentRecords(doc_));

  // Saved (or read anew, or closed): its file holds it, and its copy goes; the other stays.
  MarkDocumentUnchanged(doc_);
  copies = RecoveryCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].title, QStringLiteral("form1"));

  // An end where nobody can be asked writes the changed documents in place of this run's copies.
  std::vector<Document*> open{&doc_, &other};
  EXPECT_EQ(WriteRecoveryCopies(open), 0);
  copies = RecoveryCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].title, QStringLiteral("form1"));
  // An end that answered for every document takes them all back.
  RemoveThisRunsRecoveryCopies();
  EXPECT_TRUE(RecoveryCopies().empty());
}

// A copy kept for a job the printer did not accept goes when no print before it was kept; where
// one was, the document as it is now (the numbers that print left, and what was edited since)
// takes its place. A copy of another document is left alone.
TEST_F(RecoveryCopyNumbersTest, ACopyKeptForAJobNotAcceptedGivesWayToWhatWasKeptBefore) {
  const PartsRec box = test::MakePart(PartKind::kBox, QStringLiteral("box"));
  const PartsRec line = test::MakePart(PartKind::kLine, QStringLiteral("line"));
  const PartsRec circle = test::MakePart(PartKind::kCircle, QStringLiteral("circle"));
  const struct {
    const char* name;
    bool printedBefore;       // a print before was kept, the document holding the box alone
    bool editedSince;         // a circle added after that print
    std::size_t copiesAfter;  // of this document, once the copy is taken back
  } cases[] = {
      {"0: no print kept before", false, false, 0},
      {"1: a print kept before", true, false, 1},
      {"2: a print kept before, and the document edited since", true, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Document other;
    test::PutParts(other, {circle});
    other.setTitle(QStringLiteral("other"));
    ASSERT_TRUE(KeepPrintedDocument(other, RecoveryProgram::kEditor));
    test::PutParts(doc_, {box});
    if (c.printedBefore) {
      ASSERT_TRUE(KeepPrintedDocument(doc_, RecoveryProgram::kEditor));
    }
    std::vector<PartsRec> asNow{box};
    if (c.editedSince) asNow.push_back(circle);
    // The job's copy holds what its acceptance would make of the document; it is not accepted.
    std::vector<PartsRec> handedOver = asNow;
    handedOver.push_back(line);
    test::PutParts(doc_, handedOver);
    ASSERT_TRUE(KeepPrintedDocument(doc_, RecoveryProgram::kEditor));
    ASSERT_EQ(RecoveryCopies().size(), 2u);
    test::PutParts(doc_, asNow);
    TakeBackPrintedDocument(doc_);

    std::vector<RecoveryCopy> copies = RecoveryCopies();
    ASSERT_EQ(copies.size(), c.copiesAfter + 1);
    EXPECT_EQ(copies[0].title, QStringLiteral("other"));
    if (c.copiesAfter == 1) {
      EXPECT_EQ(copies[1].title, QStringLiteral("label.qlt"));
      EXPECT_EQ(test::FileBytes(copies[1].copyPath).left(EncodeDocumentRecords(doc_).size()),
                EncodeDocumentRecords(doc_));
      // The new copy stands for that earlier print: a second job not accepted gives way to it too.
      test::PutParts(doc_, handedOver);
      ASSERT_TRUE(KeepPrintedDocument(doc_, RecoveryProgram::kEditor));
      test::PutParts(doc_, asNow);
      TakeBackPrintedDocument(doc_);
      copies = RecoveryCopies();
      ASSERT_EQ(copies.size(), 2u);
      EXPECT_EQ(test::FileBytes(copies[1].copyPath).left(EncodeDocumentRecords(doc_).size()),
                EncodeDocumentRecords(doc_));
    }
    // Saved: the copy goes, and nothing is left to take back.
    MarkDocumentUnchanged(doc_);
    TakeBackPrintedDocument(doc_);
    copies = RecoveryCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].title, QStringLiteral("other"));
    RemoveThisRunsRecoveryCopies();
  }
}

}  // namespace
}  // namespace qlt
