// The numbers of recovery copies: only names the copies are written under count (digits alone,
// no sign, blank or leading zero, within the numbers copies take), so that a copy listed is the
// very file its number names; the next number never overflows, and a copy written beside a
// copy of the largest number is kept and offered. A document printed from is kept as a copy at
// once, one copy a document, until its file holds it again.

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
#include "tests/support/document_fixtures.h"
#include "tests/support/environment_change.h"
#include "tests/support/file_bytes.h"

namespace qlt {
namespace {

class RecoveryCopyNumbersTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    environment_.set("XDG_CONFIG_HOME", QFile::encodeName(root_.filePath(QStringLiteral("config"))));
    ResetGlobals();
    InitDefaults();
    test::PutParts(doc_, {test::MakePart(PartKind::kBox, QStringLiteral("box"))});
    doc_.inUse = 1;
    doc_.path = root_.filePath(QStringLiteral("label.qlt"));
    doc_.title = QStringLiteral("label.qlt");
    MarkDocumentChanged(doc_);
  }
  void TearDown() override {
    RemoveThisRunsRecoveryCopies();
    ResetGlobals();
  }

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

  QTemporaryDir root_;
  test::EnvironmentChange environment_;
  Document doc_;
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

    const std::optional<RecoveryCopy> written = WriteRecoveryCopy(doc_);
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
  other.inUse = 1;
  other.title = QStringLiteral("form1");
  MarkDocumentChanged(other);

  ASSERT_TRUE(KeepPrintedDocument(doc_));
  ASSERT_TRUE(KeepPrintedDocument(other));
  std::vector<RecoveryCopy> copies = RecoveryCopies();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].documentPath, doc_.path);
  EXPECT_EQ(copies[0].title, QStringLiteral("label.qlt"));
  EXPECT_EQ(copies[1].title, QStringLiteral("form1"));

  // Printed again: its copy is the document as it is now, in place of the first.
  test::PutParts(doc_, {test::MakePart(PartKind::kBox, QStringLiteral("box")), test::MakePart(PartKind::kLine, QStringLiteral("line"))});
  ASSERT_TRUE(KeepPrintedDocument(doc_));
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

}  // namespace
}  // namespace qlt
