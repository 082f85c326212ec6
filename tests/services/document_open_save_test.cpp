#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <utility>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/document_file_writer.h"
#include "services/document_saving.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_file.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/document_printer.h"
#include "core/settings_values.h"
#include "core/startup_defaults.h"
#include "render/document_preview.h"
#include "services/document_opening.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_reading.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/fifo_file.h"
#include "tests/support/folder_write_block.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/scripted_file_dialogs.h"
#include "tests/support/file_bytes.h"
#include "tests/support/other_user.h"
#include "core/page_edit.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

using test::FakePrintSystem;

using test::FileBytes;
using test::WriteBytes;

// The records read are those written, the OLE parts numbered anew in part order.
void ExpectPartsAsWritten(const std::vector<PartsRec>& loaded, const std::vector<PartsRec>& written) {
  ASSERT_EQ(loaded.size(), written.size());
  int16_t oleNo = 0;
  for (std::size_t n = 0; n < written.size(); ++n) {
    PartsRec expected = written[n];
    if (expected.iKind == PartKind::kOle) expected.iOleNo = oleNo++;
    EXPECT_EQ(loaded[n], expected) << "part " << n;
  }
}

class DocumentOpenSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
    InitDefaults();
    system_.add("Office", {FakePrintSystem::paper("Letter", 1, 21590, 27940),
                           FakePrintSystem::paper("A4", 9, 21000, 29700)})
        .dpi = 300;
    system_.add("Label", {FakePrintSystem::paper("Label 100x50", 300, 10000, 5000)}).dpi = 203;
    system_.defaultName = QStringLiteral("Office");
  }
  void TearDown() override { ResetGlobals(); }

  // An open document, printed on Office with A4, titled as the new window `number` is.
  static void makeDocument(Document& doc, const std::vector<PartsRec>& parts, int number = 0) {
    doc.setTitle(QStringLiteral("form%1").arg(number));
    PageInfo page = doc.pageInfo();
    page.sPriName = u"Office";
    page.sPortName = u"usb://fake";
    page.sPaperName = u"A4";
    page.iPaperNo = 9;
    page.iDPI = 300;
    doc.setPageInfo(page);
    test::PutParts(doc, parts);
  }

  QString path(const QString& name) const { return dir_.filePath(name); }

  // The file at `path` opened by its name into `doc`, open in its window, as the editions open
  // a document named on their command line: what the checks found is told.
  static int16_t openNamed(Document& doc, const QString& path) {
    return OpenDocument(path, &doc);
  }

  // Writes the document to `name` without asking.
  QString save(Document& doc, const QString& name) {
    doc.setPath(path(name));
    EXPECT_EQ(SaveDocument(doc, kSaveModeSave), std::optional<int16_t>(0));
    return doc.path();
  }

  // A document of one box named `box`, written to `name`; its path.
  QString saveBoxDocument(const char* box, const QString& name) {
    Document doc;
    makeDocument(doc, {test::MakePart(PartKind::kBox, box)});
    return save(doc, name);
  }

  QTemporaryDir dir_;
  test::PrivateFolders folders_;
  test::RecordingMessageSink sink_;
  test::ScriptedFileDialogs dialogs_;
  test::FakeDocumentFileHost host_;
  FakePrintSystem system_;
};

TEST_F(DocumentOpenSaveTest, SavedDocumentOpensWithEveryRecordAndTheLoadSteps) {
  const std::vector<PartsRec> parts = test::RichDocumentParts();
  const QString saved = path("label.qlt");
  {
    // The window showing it is told its new caption.
    Document written;
    makeDocument(written, parts);
    written.setZoomRate(200);
    written.setComment(QStringLiteral("出荷用"));
    dialogs_.scriptAnswer(path("label"));
    ASSERT_EQ(SaveDocument(written, kSaveModeSaveAs), std::optional<int16_t>(0));
    EXPECT_EQ(written.path(), saved);
    EXPECT_EQ(written.title(), QStringLiteral("label.qlt"));
    EXPECT_EQ(host_.captions.back(), (std::pair<const Document*, QString>(&written, QStringLiteral("label.qlt"))));
    EXPECT_EQ(written.fileInfo().sVersion, QStringLiteral("01.289          "));
    EXPECT_EQ(written.fileInfo().fFileLength, static_cast<float>(QFileInfo(saved).size()));
    EXPECT_FALSE(written.fileInfo().sFileDateTime.isEmpty());
    EXPECT_FALSE(host_.busy);
  }

  ResetGlobals();
  InitDefaults();
  // No document is open: the open reads into a new window's document.
  ASSERT_EQ(OpenDocument(saved, nullptr), 0);
  const Document& read = host_.windows[0];
  EXPECT_TRUE(sink_.shown.empty());
  EXPECT_EQ(host_.newDocuments, 1);
  EXPECT_TRUE(host_.open[0]);
  EXPECT_EQ(read.title(), QStringLiteral("label.qlt"));
  EXPECT_EQ(read.path(), saved);
  EXPECT_EQ(read.zoomRate(), 200);
  EXPECT_EQ(read.comment(), QStringLiteral("出荷用"));
  EXPECT_EQ(read.fileInfo().sVersion, QStringLiteral("01.289          "));
  EXPECT_EQ(read.pageInfo().sPriName.text(), QStringLiteral("Office"));
  EXPECT_EQ(DocumentPrinter(read).paperSize, 9);
  EXPECT_EQ(host_.fileInfoEnabled, 1);
  EXPECT_EQ(host_.printerStatus, std::vector<const Document*>{&read});
  EXPECT_EQ(host_.picSizes, std::vector<const Document*>{&read});
  EXPECT_EQ(host_.windowControls.imageControls, 3);
  EXPECT_EQ(host_.windowControls.oleControls, 3);
  EXPECT_EQ(FileLoading, 0);
  EXPECT_FALSE(host_.busy);

  // Every record is read as it was written; the open then makes it ready as every program does
  // (escapes resolved in data lengths, linked data and data texts recomputed, pictures sized).
  Document asWritten;
  ASSERT_EQ(test::ReadDocument(asWritten, saved), 0);
  ExpectPartsAsWritten(test::PartsOf(asWritten), parts);
  Document asOpened;
  ASSERT_EQ(test::OpenAsTheProgramsDo(asOpened, saved), 0);
  EXPECT_EQ(test::PartsOf(read), test::PartsOf(asOpened));
}

// A document of its own, shown in no window (as the print-only edition or the open box holds
// one), is written and read back whole into another: the open document, its window and the
// windows' captions are not touched.
TEST_F(DocumentOpenSaveTest, ADocumentNoWindowShowsIsWrittenAndReadBackLeavingTheOpenOneAlone) {
  Document open;
  makeDocument(open, {test::MakePart(PartKind::kBox, "open")});
  const std::vector<PartsRec> openParts = test::PartsOf(open);
  const std::vector<PartsRec> parts = test::RichDocumentParts();
  Document written;
  written.setPageInfo(open.pageInfo());
  written.setZoomRate(200);
  written.setComment(QStringLiteral("own"));
  // The parts made as edits make them: the document holds changes its file does not.
  written.grow(static_cast<int>(parts.size()));
  written.editParts(UndoChoice::kNoStep, [&parts](PartsEditor& edit) {
    for (std::size_t n = 0; n < parts.size(); ++n) edit.change(static_cast<int16_t>(n)) = parts[n];
  });
  ASSERT_TRUE(written.isChanged());
  written.setPath(path("own.qlt"));
  ASSERT_EQ(SaveDocument(written, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_FALSE(written.isChanged());
  ASSERT_TRUE(written.file().has_value());
  EXPECT_EQ(written.fileInfo().fFileLength, static_cast<float>(QFileInfo(written.path()).size()));
  EXPECT_EQ(FileBytes(written.path()).left(EncodeDocumentRecords(written).size()), EncodeDocumentRecords(written));

  Document read;
  ASSERT_EQ(test::ReadDocument(read, written.path()), 0);
  EXPECT_EQ(read.path(), written.path());
  EXPECT_EQ(read.title(), QStringLiteral("own.qlt"));
  EXPECT_EQ(read.zoomRate(), 200);
  EXPECT_EQ(read.comment(), QStringLiteral("own"));
  EXPECT_EQ(read.pageInfo().sPriName.text(), QStringLiteral("Office"));
  EXPECT_EQ(read.file(), written.file());
  EXPECT_FALSE(read.isChanged());
  ExpectPartsAsWritten(test::PartsOf(read), parts);
  EXPECT_EQ(EncodeDocumentRecords(read), EncodeDocumentRecords(written));

  // The windows are told of the document written, never of the open one; a document read into
  // a document of its own tells no window at all.
  EXPECT_EQ(test::PartsOf(open), openParts);
  for (const auto& [doc, caption] : host_.captions) EXPECT_NE(doc, &open) << caption.toStdString();
  EXPECT_TRUE(host_.printerStatus.empty());
  EXPECT_TRUE(host_.picSizes.empty());
  EXPECT_TRUE(sink_.shown.empty());
}

// A name typed without the extension gets ".qlt", or is the file its folder holds with the
// extension in another case: never a second file beside it differing in case only.
TEST_F(DocumentOpenSaveTest, SaveNamesGetTheExtensionOnce) {
  WriteBytes(path("e.QLT"), "a document from another system");
  WriteBytes(path("f.Qlt"), "another");
  WriteBytes(path("f.qlt"), "the lower-case one");
  const struct {
    const char* typed;
    const char* saved;
  } cases[] = {{"0: a", "a.qlt"},         {"1: b.qlt", "b.qlt"}, {"2: c.Qlt", "c.Qlt"}, {"3: d.qlt.bak", "d.qlt.bak.qlt"},
               {"4: e", "e.QLT"},         {"5: f", "f.qlt"},     {"6: E", "E.qlt"}};
  Document doc;
  makeDocument(doc, {test::MakePart(PartKind::kBox, "box")}, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString typed = QString::fromLatin1(c.typed).section(QStringLiteral(": "), 1);
    dialogs_.scriptAnswer(path(typed));
    ASSERT_EQ(SaveDocument(doc, kSaveModeSaveAs), std::optional<int16_t>(0));
    EXPECT_EQ(doc.path(), path(QString::fromLatin1(c.saved)));
    EXPECT_TRUE(QFileInfo::exists(path(QString::fromLatin1(c.saved)))) << c.saved;
  }
  EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("e.*")}, QDir::Files | QDir::CaseSensitive), QStringList{QStringLiteral("e.QLT")});
  EXPECT_EQ(FileBytes(path("f.Qlt")), QByteArray("another"));
  // The box proposes the title with the extension, and only once, in the document's folder (the
  // user's documents folder before it has one); it completes a name typed without it the same
  // way before it asks whether to replace a file.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_EQ(dialogs_.asked[0].request.fileName, documents + QStringLiteral("/form1.qlt"));
  EXPECT_EQ(dialogs_.asked[1].request.fileName, path(QStringLiteral("a.qlt")));
  EXPECT_EQ(dialogs_.asked[0].request.filter, QStringLiteral("Quillet File(*.qlt)|*.qlt"));
  EXPECT_EQ(dialogs_.asked[0].request.flags, 4);
  EXPECT_EQ(dialogs_.asked[0].request.extension, QStringLiteral("qlt"));
}

TEST_F(DocumentOpenSaveTest, SaveAsStartsInTheDocumentsFolderElseTheLastUsedElseTheStoredElseDocuments) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/';
  Document first;
  Document second;
  makeDocument(first, {test::MakePart(PartKind::kBox, "box")}, 0);
  makeDocument(second, {test::MakePart(PartKind::kBox, "box")}, 1);
  const auto startFolder = [this](Document& doc) {
    EXPECT_EQ(SaveDocument(doc, kSaveModeSaveAs), std::nullopt);  // the script is out: cancelled
    const QString proposed = dialogs_.asked.back().request.fileName;
    return proposed.left(proposed.lastIndexOf(u'/') + 1);
  };
  EXPECT_EQ(startFolder(second), documents) << "nothing used yet";
  QTemporaryDir stored;
  WriteSettingText(kSettingPath, stored.path() + u'/');
  EXPECT_EQ(startFolder(second), stored.path() + u'/') << "the folder stored at the last end";
  QDir(dir_.path()).mkpath(QStringLiteral("sub"));
  save(first, QStringLiteral("sub/first.qlt"));
  EXPECT_EQ(startFolder(second), path(QStringLiteral("sub/"))) << "the folder used last";
  EXPECT_EQ(startFolder(first), path(QStringLiteral("sub/"))) << "the document's own folder";
  first.setPath(QStringLiteral("/elsewhere/second.qlt"));
  EXPECT_EQ(startFolder(first), QStringLiteral("/elsewhere/"));
}

TEST_F(DocumentOpenSaveTest, SaveReusesThePathAndCancelChangesNothing) {
  Document doc;
  makeDocument(doc, {test::MakePart(PartKind::kBox, "box")});
  EXPECT_EQ(SaveDocument(doc, kSaveModeSave), std::nullopt);  // no path yet: the box, cancelled
  EXPECT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_TRUE(doc.path().isEmpty());
  EXPECT_EQ(doc.title(), QStringLiteral("form0"));

  const QString saved = save(doc, QStringLiteral("kept.qlt"));
  EXPECT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(FileBytes(saved).left(EncodeDocumentRecords(doc).size()), EncodeDocumentRecords(doc));

  CustomDlgFlag = 1;
  EXPECT_EQ(SaveDocument(doc, kSaveModeSaveAs), std::nullopt);
  EXPECT_EQ(dialogs_.asked.back().request.fileName, dir_.path() + QStringLiteral("/"));
  EXPECT_EQ(doc.path(), saved);
}

TEST_F(DocumentOpenSaveTest, FailedSaveReportsMessage53AndKeepsTheOldFile) {
  Document doc;
  makeDocument(doc, {test::MakePart(PartKind::kBox, "box")});
  // A path below a file cannot be created, whoever runs the test.
  WriteBytes(path("plain"), "not a folder");
  doc.setPath(path("plain/label.qlt"));
  const std::optional<int16_t> result = SaveDocument(doc, kSaveModeSave);
  EXPECT_EQ(result, std::optional<int16_t>(-1));
  ReportSaveResult(result);
  EXPECT_EQ(sink_.numbers(), std::vector<int>{53});

  // A name so long that no file can be made beside it: the old file stays as it was.
  const QString longName = path(QString(251, u'n') + QStringLiteral(".QLT"));
  WriteBytes(longName, "old document");
  doc.setPath(longName);
  EXPECT_NE(SaveDocument(doc, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_EQ(FileBytes(longName), QByteArray("old document"));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);  // no leftover beside it
}

TEST_F(DocumentOpenSaveTest, SaveIntoReadOnlyFolderFailsAndKeepsTheOldFile) {
  Document doc;
  makeDocument(doc, {test::MakePart(PartKind::kBox, "box")});
  QDir().mkpath(path("ro"));
  const QString old = path("ro/label.qlt");
  WriteBytes(old, "old document");
  doc.setPath(old);
  std::optional<int16_t> result;
  {
    const test::FolderWriteBlock block(path("ro"));
    ASSERT_TRUE(block.blocked()) << block.problem().toStdString();
    result = SaveDocument(doc, kSaveModeSave);
  }
  EXPECT_EQ(result, std::optional<int16_t>(-1));
  ReportSaveResult(result);
  EXPECT_EQ(sink_.numbers(), std::vector<int>{53});
  EXPECT_EQ(FileBytes(old), QByteArray("old document"));
}

TEST_F(DocumentOpenSaveTest, SaveAllReportsEachFailureAndSavesTheRest) {
  Document a;
  Document b;
  Document closed;
  makeDocument(a, {test::MakePart(PartKind::kBox, "a")});
  makeDocument(b, {test::MakePart(PartKind::kBox, "b")});
  makeDocument(closed, {test::MakePart(PartKind::kBox, "c")});
  WriteBytes(path("plain"), "x");
  a.setPath(path("plain/a.qlt"));
  b.setPath(path("b.qlt"));
  closed.setPath(path("c.qlt"));
  const std::vector<Document*> open = {&a, &b};
  SaveAllDocuments(open);
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0].number, -1);
  EXPECT_TRUE(sink_.shown[0].text.contains(QStringLiteral("plain/a.qlt")));
  EXPECT_TRUE(QFileInfo::exists(path("b.qlt")));
  EXPECT_FALSE(QFileInfo::exists(path("c.qlt")));
}

// The open reads into the current window's document.
TEST_F(DocumentOpenSaveTest, OpenResultsForNamesFilesAndCancel) {
  Document mine;
  makeDocument(mine, {test::MakePart(PartKind::kBox, "mine")});
  mine.setPath(QStringLiteral("unchanged"));
  EXPECT_EQ(OpenDocument(path("label.txt"), &mine), -3);
  EXPECT_EQ(mine.path(), QStringLiteral("unchanged"));
  // A file that cannot be opened leaves the open document its name: a Save then writes its own
  // file, never the parts it holds over the name that failed.
  EXPECT_EQ(OpenDocument(path("missing.qlt"), &mine), -1);
  EXPECT_EQ(mine.path(), QStringLiteral("unchanged"));
  EXPECT_EQ(mine.title(), QStringLiteral("form0"));
  EXPECT_TRUE(host_.captions.empty());
  EXPECT_EQ(OpenDocument(path("noextqlt"), &mine), -1);  // the last three letters decide
  QDir().mkpath(path("folder.qlt"));
  EXPECT_EQ(OpenDocument(path("folder.qlt"), &mine), -1);
  EXPECT_EQ(CountParts(mine.partList()), 1);
  EXPECT_EQ(FileLoading, 0);
  EXPECT_FALSE(host_.busy);

  EXPECT_EQ(OpenDocument(QString(), &mine), -10);  // the box is cancelled
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_FALSE(dialogs_.asked[0].save);
  EXPECT_EQ(dialogs_.asked[0].request.filter, QStringLiteral("Quillet File(*.qlt)|*.qlt"));

  for (const int16_t result : {-1, -2, -3, 0, -10}) ReportOpenResult(result);
  EXPECT_EQ(sink_.numbers(), (std::vector<int>{50, 51, 52}));
}

TEST_F(DocumentOpenSaveTest, OpenBoxStartsInTheLastFolderAndAsksBeforeReplacingParts) {
  const QString other = saveBoxDocument("other", QStringLiteral("other.qlt"));
  Document mine;
  makeDocument(mine, {test::MakePart(PartKind::kBox, "mine")});
  WriteSettingText(kSettingPath, dir_.path() + QStringLiteral("/"));

  dialogs_.scriptAnswer(other);
  sink_.scriptAnswers({kAnswerCancel});
  EXPECT_EQ(OpenDocument(QString(), &mine), -10);
  EXPECT_EQ(sink_.numbers(), std::vector<int>{120});
  EXPECT_EQ(dialogs_.asked[0].request.fileName, dir_.path() + QStringLiteral("/*.qlt"));
  EXPECT_EQ(test::PartNames(mine), QStringList{"mine"});

  dialogs_.scriptAnswer(other);
  ASSERT_EQ(OpenDocument(QString(), &mine), 0);
  EXPECT_EQ(test::PartNames(mine), QStringList{"other"});
  EXPECT_EQ(mine.title(), QStringLiteral("other.qlt"));  // the box's answer keeps its extension
}

// The current document no longer open in a window (its window closed): a document read gets a
// window of its own, and nothing is asked about the parts the closed one may still hold; the
// open documents stay as they were.
TEST_F(DocumentOpenSaveTest, ADocumentReadWhileTheCurrentOneIsClosedGetsAWindowOfItsOwn) {
  const QString target = saveBoxDocument("target", QStringLiteral("target.qlt"));
  Document& sample = host_.windows[1];
  makeDocument(sample, {test::MakePart(PartKind::kBox, "sample")}, 1);
  host_.open[1] = true;
  sample.setPath(path("sample.qlt"));
  const struct {
    const char* name;
    bool box;
  } cases[] = {{"named", false}, {"chosen in the box", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The current one, closed: its window, the lowest free, is the one a new document gets.
    Document& stale = host_.windows[0];
    makeDocument(stale, {test::MakePart(PartKind::kText, "stale")});
    host_.open[0] = false;
    host_.newDocuments = 0;
    if (c.box) dialogs_.scriptAnswer(target);
    ASSERT_EQ(OpenDocument(c.box ? QString() : target, &stale), 0);
    EXPECT_TRUE(sink_.shown.empty()) << "nothing asked about a document no window shows";
    EXPECT_EQ(host_.newDocuments, 1);
    EXPECT_TRUE(host_.open[0]);
    EXPECT_EQ(stale.path(), target);
    EXPECT_EQ(test::PartNames(stale), QStringList{"target"});
    EXPECT_EQ(sample.path(), path("sample.qlt"));
    EXPECT_EQ(sample.part(0).sPartsName, QStringLiteral("sample"));
  }
}

// The save box proposes the document's own file by its name as it stands (mylabel.qlt, never a
// mylabel.QLT beside it), also for a document read from another file (a recovered one, read
// from its copy), and a Save by that name writes that file.
TEST_F(DocumentOpenSaveTest, TheSaveBoxProposesTheDocumentsOwnFileAsItsNameStands) {
  Document source;
  makeDocument(source, {test::MakePart(PartKind::kBox, "old")});
  const QString own = save(source, QStringLiteral("mylabel.qlt"));
  makeDocument(source, {test::MakePart(PartKind::kBox, "moved")});
  const QString copy = save(source, QStringLiteral("copy-1.qlt"));
  const struct {
    const char* name;
    QString read;
    QString title;
  } cases[] = {{"opened by name", own, QStringLiteral("mylabel")},
               {"opened in the box", own, QStringLiteral("mylabel.qlt")},
               {"recovered from its copy", copy, QStringLiteral("mylabel")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGlobals();
    InitDefaults();
    Document opened;
    ASSERT_EQ(test::ReadDocument(opened, c.read), 0);
    opened.setPath(own);
    opened.setTitle(c.title);
    EXPECT_EQ(SaveDocument(opened, kSaveModeSaveAs), std::nullopt);  // the box, cancelled
    EXPECT_EQ(dialogs_.asked.back().request.fileName, own);
    EXPECT_EQ(SaveDocument(opened, kSaveModeSave), std::optional<int16_t>(0));
  }
  EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("mylabel*")}, QDir::Files), QStringList{"mylabel.qlt"});
  ResetGlobals();
  InitDefaults();
  Document again;
  ASSERT_EQ(test::ReadDocument(again, own), 0);
  EXPECT_EQ(test::PartNames(again), QStringList{"moved"});
}

TEST_F(DocumentOpenSaveTest, ADocumentReadIntoOneThatHeldALargerOneKeepsNothingOfIt) {
  Document smallDoc;
  makeDocument(smallDoc, {test::MakePart(PartKind::kBox, "x"), test::MakePart(PartKind::kText, "y")}, 4);
  const QString small = save(smallDoc, QStringLiteral("small.qlt"));
  std::vector<PartsRec> many;
  for (int n = 0; n < 150; ++n) many.push_back(test::MakePart(PartKind::kLine, QString::number(n)));
  Document doc;
  makeDocument(doc, many);

  ASSERT_EQ(test::ReadDocument(doc, small), 0);
  EXPECT_EQ(test::PartNames(doc), (QStringList{"x", "y"}));
  for (int n = 2; n <= kMaxParts; ++n) EXPECT_EQ(std::as_const(doc).part(n), BlankPartsRec) << n;

  // Parts added after the open leave the parts read where they are.
  const PartsRec* first = &std::as_const(doc).part(0);
  ASSERT_EQ(CheckPartsNo(doc, kLastPartNo), PartRoom::kFree);
  doc.grow(kLastPartNo);
  doc.editPart(kLastPartNo, UndoChoice::kNoStep, [](PartsRec& last) { last.sPartsName = QStringLiteral("last"); });
  EXPECT_EQ(&std::as_const(doc).part(0), first);
  EXPECT_EQ(std::as_const(doc).part(1).sPartsName, QStringLiteral("y"));
}

// The open reads into the current window's document.
TEST_F(DocumentOpenSaveTest, UnreadableDocumentLeavesTheDocumentWithoutPartsOrPath) {
  Document doc;
  makeDocument(doc, {test::MakePart(PartKind::kBox, "a"), test::MakePart(PartKind::kBox, "b")});
  const QString good = save(doc, QStringLiteral("good.qlt"));
  WriteBytes(path("cut.qlt"), FileBytes(good).chopped(50));
  WriteBytes(path("text.qlt"), "This is not a label document at all.");
  for (const char* name : {"cut.qlt", "text.qlt"}) {
    makeDocument(doc, {test::MakePart(PartKind::kBox, "mine")});
    doc.setPath(good);
    EXPECT_EQ(OpenDocument(path(QString::fromLatin1(name)), &doc), -2) << name;
    EXPECT_EQ(CountParts(doc.partList()), 0) << name;
    EXPECT_TRUE(doc.path().isEmpty()) << name;
    EXPECT_EQ(FileLoading, 0);
  }
  EXPECT_EQ(SaveDocument(doc, kSaveModeSave), std::nullopt);  // asks instead of overwriting
}

TEST_F(DocumentOpenSaveTest, MissingPrinterAndPaperFallBackWithTheirMessages) {
  Document written;
  makeDocument(written, {test::MakePart(PartKind::kBox, "box")});
  EditPageInfo(written, [&](PageInfo& page) {
    page.sPriName = u"Gone";
    page.sPaperName = u"B5";
    page.iPaperNo = 70;
  });
  const QString saved = save(written, QStringLiteral("gone.qlt"));
  ResetGlobals();
  Document read;
  ASSERT_EQ(openNamed(read, saved), 0);
  ASSERT_EQ(sink_.shown.size(), 4u);
  EXPECT_EQ(sink_.shown[0].text, QStringLiteral("このラベルは Gone プリンタで設計されています。"));
  EXPECT_EQ(sink_.shown[0].icon, MessageIcon::Stop);
  EXPECT_EQ(sink_.shown[1].number, 117);
  EXPECT_EQ(sink_.shown[2].text, QStringLiteral("このラベルは用紙名 B5 で設計されています。"));
  EXPECT_EQ(sink_.shown[3].number, 114);
  const PageInfo& page = read.pageInfo();
  EXPECT_EQ(page.sPriName.text(), QStringLiteral("Office"));
  EXPECT_EQ(page.sPortName.text(), QStringLiteral("usb://fake"));
  EXPECT_EQ(page.iDPI, 300);
  EXPECT_EQ(page.iPaperNo, 1) << "the default printer's default paper";

  // A program that keeps another printer for new documents gives that one.
  host_.printerForNew = PrinterSetup{.deviceName = QStringLiteral("Label")};
  Document again;
  ASSERT_EQ(openNamed(again, saved), 0);
  EXPECT_EQ(again.pageInfo().sPriName.text(), QStringLiteral("Label"));
  EXPECT_EQ(again.pageInfo().iDPI, 203);
}

TEST_F(DocumentOpenSaveTest, PaperFoundByNameOrByNumber) {
  const struct {
    const char* printer;
    const char* paperName;
    int16_t paperNo;
    int16_t expected;
  } cases[] = {{"Office", "A4", 1, 9}, {"Office", "Unknown", 1, 1}, {"Label", "Label 100x50", 9, 300}};
  for (const auto& c : cases) {
    Document written;
    makeDocument(written, {});
    EditPageInfo(written, [&](PageInfo& page) {
      page.sPriName = QString::fromLatin1(c.printer);
      page.sPaperName = QString::fromLatin1(c.paperName);
      page.iPaperNo = c.paperNo;
    });
    const QString saved = save(written, QStringLiteral("paper.qlt"));
    ResetGlobals();
    Document read;
    ASSERT_EQ(openNamed(read, saved), 0) << c.paperName;
    EXPECT_TRUE(sink_.shown.empty()) << c.paperName;
    EXPECT_EQ(read.pageInfo().iPaperNo, c.expected) << c.paperName;
    const PrinterSetup printer = DocumentPrinter(read);
    EXPECT_EQ(printer.paperSize, c.expected) << c.paperName;
    EXPECT_EQ(printer.deviceName, QString::fromLatin1(c.printer));
  }
}

// A paper number from 257 on is the run's that gave it, on the machine and for the user that kept
// it: the same number names another medium here, or none. The page size the file keeps finds the
// medium (of the document's margins where the printer lists it with others too); a printer with
// media of its own and none of that size does not have it, whatever it numbers so.
TEST_F(DocumentOpenSaveTest, AMediumIsFoundByItsSizeWhereverItWasNumbered) {
  system_.add("Rolls", {FakePrintSystem::paper("2 x 1 in", 257, 5080, 2540, 100),
                        FakePrintSystem::paper("2 x 1 in edge to edge", 258, 5080, 2540),
                        FakePrintSystem::paper("1.25 x 0.25 in", 259, 3175, 635)});
  const struct {
    const char* paperName;  // as another machine's printer names it
    int16_t paperNo;        // as another machine numbered it
    int32_t width;          // the page the file keeps, in twips
    int32_t height;
    int16_t expected;
    bool missing;
  } cases[] = {{"custom_2x1in_2x1in_borderless", 259, 2880, 1440, 258, false},
               {"custom_2x1in_2x1in", 259, 2880, 1440, 257, false},
               {"custom_2x1in_2x1in", 259, 1440, 2880, 257, false},  // landscape
               {"custom_9x9in_9x9in", 258, 12960, 12960, 257, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paperName);
    Document written;
    makeDocument(written, {});
    EditPageInfo(written, [&](PageInfo& page) {
      page.sPriName = u"Rolls";
      page.sPaperName = QString::fromLatin1(c.paperName);
      page.iPaperNo = c.paperNo;
      page.lPaperSize_W = c.width;
      page.lPaperSize_H = c.height;
    });
    const QString saved = save(written, QStringLiteral("elsewhere.qlt"));
    ResetGlobals();
    Document read;
    sink_.shown.clear();
    ASSERT_EQ(openNamed(read, saved), 0);
    EXPECT_EQ(read.pageInfo().iPaperNo, c.expected);
    EXPECT_EQ(read.paperSwap().has_value(), c.missing);
    if (c.missing) {
      ASSERT_FALSE(sink_.shown.empty());
      EXPECT_EQ(sink_.shown.back().number, 114);
      EXPECT_EQ(read.paperSwap()->designedPaper, QString::fromLatin1(c.paperName));
      EXPECT_EQ(read.paperSwap()->paper, QStringLiteral("2 x 1 in"));
    } else {
      EXPECT_TRUE(sink_.shown.empty());
    }
  }
}

// A label of the user size on a printer that takes no size of the user's choosing: the record
// takes the printer's paper that holds the label (after message 114, the paper having changed),
// not the paper the printer had, which would cut it; a label no paper holds keeps that one.
TEST_F(DocumentOpenSaveTest, AUserSizeLabelTakesThePrintersPaperThatHoldsIt) {
  system_.add("Rolls", {FakePrintSystem::paper("20 x 20", 257, 2000, 2000), FakePrintSystem::paper("60 x 60", 258, 6000, 6000)});
  const struct {
    const char* name;
    int32_t width;
    int32_t height;
    int16_t expected;
  } cases[] = {{"50 x 30 mm onto the roll that holds it", 2835, 1701, 258},
               {"no roll holds 100 x 100 mm", 5669, 5669, 257}};
  for (const auto& c : cases) {
    Document written;
    makeDocument(written, {});
    PageInfo page = written.pageInfo();
    page.sPriName = u"Rolls";
    page.sPaperName = u"User";
    page.iPaperNo = 256;
    page.iOrientation = 1;
    page.lLabelSize_W = c.width;
    page.lLabelSize_H = c.height;
    written.setPageInfo(page);
    const QString saved = save(written, QStringLiteral("user.qlt"));
    ResetGlobals();
    Document read;
    ASSERT_EQ(openNamed(read, saved), 0) << c.name;
    ASSERT_FALSE(sink_.shown.empty()) << c.name;
    EXPECT_EQ(sink_.shown.back().number, 114) << c.name;
    sink_.shown.clear();
    EXPECT_EQ(read.pageInfo().iPaperNo, c.expected) << c.name;
    EXPECT_EQ(DocumentPrinter(read).paperSize, c.expected) << c.name;
  }
}

TEST_F(DocumentOpenSaveTest, MissingFontsBecomeTheDefaultFontWithOneMessage) {
  std::vector<PartsRec> parts;
  for (const char* font : {"No Such Font 1", "Arial", "No Such Font 2", "", "MS Gothic", "No Such Font 3"}) {
    PartsRec part = test::MakePart(PartKind::kText, QString::fromLatin1(font));
    part.sFontName = QString::fromLatin1(font);
    parts.push_back(part);
  }
  parts[5].iDotFont = 1;  // a dot font is not a printer font
  Document written;
  makeDocument(written, parts);
  const QString saved = save(written, QStringLiteral("fonts.qlt"));
  for (const int16_t language : {0, 1}) {
    ResetGlobals();
    InitDefaults();
    LangFlag = language;
    Document read;
    ASSERT_EQ(openNamed(read, saved), 0);
    const QString fallback = DefaultFontName[static_cast<std::size_t>(language)];
    QStringList fonts;
    for (int16_t n = 0; n < 6; ++n) fonts << read.part(n).sFontName;
    EXPECT_EQ(fonts, (QStringList{fallback, "Arial", fallback, fallback, "MS Gothic", "No Such Font 3"}));
  }
  EXPECT_EQ(sink_.numbers(), (std::vector<int>{115, 115}));
}

// A FIFO named like a document would hold the open until something writes into it, and the
// program with it; it, a folder and a device are files that cannot be opened (message 50),
// in the document reader, the open dialog's preview and the page-setting reader alike.
TEST_F(DocumentOpenSaveTest, OnlyRegularFilesAreOpened) {
  const test::FifoFile fifo(path(QStringLiteral("x.qlt")));
  ASSERT_TRUE(fifo.made());
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.qlt")));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("x.qlt")), path(QStringLiteral("link.qlt"))));
  const QString saved = saveBoxDocument("kept", QStringLiteral("kept.qlt"));
  for (const char* name : {"x.qlt", "folder.qlt", "link.qlt"}) {
    SCOPED_TRACE(name);
    const QString unreadable = path(QString::fromLatin1(name));
    ResetGlobals();
    InitDefaults();
    const int16_t result = OpenDocument(unreadable, nullptr);
    EXPECT_EQ(result, -1);
    ReportOpenResult(result);
    EXPECT_EQ(FileLoading, 0);
    EXPECT_FALSE(host_.busy);
    QString comment;
    Document preview;
    EXPECT_EQ(LoadPreviewDocument(preview, unreadable, comment), -1);
    Document page;
    EditPageInfo(page, [](PageInfo& record) { record.iLaNum_L = 7; });
    EXPECT_EQ(ReadPageFile(unreadable, page), -1);
    EXPECT_EQ(page.pageInfo().iLaNum_L, 7);
  }
  EXPECT_EQ(sink_.numbers(), (std::vector<int>{50, 50, 50}));
  EXPECT_FALSE(fifo.readerWaited());
  // A document beside them still opens, into a new window's document.
  EXPECT_EQ(OpenDocument(saved, nullptr), 0);
  const Document& opened = host_.windows[0];
  EXPECT_EQ(test::PartNames(opened), QStringList{"kept"});
}

// A document in a folder other users write into: while it is open, another user moves it away
// and puts a link to one of the user's own files in its place. A Save by its name writes nothing
// through the link: the user is told and asked where to save (where nobody may be asked,
// nothing asks), and the file the link leads to stays as it was. The name chosen then is the
// document's from there on.
TEST_F(DocumentOpenSaveTest, ALinkPutInPlaceOfAnOpenDocumentIsNeverWrittenThrough) {
  QUILLET_REQUIRE_TOOL(test::OtherUser::problem());
  test::PassableFolder root;
  const QString shared = root.filePath(QStringLiteral("shared"));
  ASSERT_TRUE(QDir().mkdir(shared) && test::OtherUser::give(shared, 0777));
  const QString keys = path(QStringLiteral("authorized_keys"));
  WriteBytes(keys, "ssh-ed25519 AAAA mine");
  Document written;
  makeDocument(written, {test::MakePart(PartKind::kBox, "box")});
  const QString document = shared + QStringLiteral("/label.qlt");
  written.setPath(document);
  ASSERT_EQ(SaveDocument(written, kSaveModeSave), std::optional<int16_t>(0));
  ResetGlobals();
  InitDefaults();
  Document doc;
  ASSERT_EQ(test::ReadDocument(doc, document), 0);
  ASSERT_EQ(test::OtherUser::run(QStringLiteral("cd '%1' && mv label.qlt moved.qlt && ln -s '%2' label.qlt").arg(shared, keys)),
            0);

  // Where nobody may be asked, nothing is written and nothing asks.
  sink_.shown.clear();
  EXPECT_EQ(SaveDocumentUnasked(doc), std::nullopt);
  EXPECT_TRUE(sink_.shown.empty());
  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_EQ(FileBytes(keys), QByteArray("ssh-ed25519 AAAA mine"));

  EXPECT_EQ(SaveDocument(doc, kSaveModeSave), std::nullopt);  // told, then the box is cancelled
  EXPECT_EQ(FileBytes(keys), QByteArray("ssh-ed25519 AAAA mine"));
  EXPECT_TRUE(QFileInfo(document).isSymLink());
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_TRUE(sink_.shown[0].text.contains(document));
  EXPECT_EQ(dialogs_.asked.size(), 1u);

  const QString elsewhere = path(QStringLiteral("elsewhere.qlt"));
  dialogs_.scriptAnswer(elsewhere);
  EXPECT_EQ(SaveDocument(doc, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_EQ(doc.path(), elsewhere);
  EXPECT_EQ(FileBytes(keys), QByteArray("ssh-ed25519 AAAA mine"));
  EXPECT_EQ(FileBytes(elsewhere).left(EncodeDocumentRecords(doc).size()), EncodeDocumentRecords(doc));
  // Saved again by its new name, without a box.
  EXPECT_EQ(SaveDocument(doc, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_EQ(dialogs_.asked.size(), 2u);
}

// A document opened through a link is written only where the user says: a Save by the link's
// name tells and asks, as for any name that is not the file that was read.
TEST_F(DocumentOpenSaveTest, ADocumentOpenedThroughALinkIsSavedWhereTheUserSays) {
  const QString target = saveBoxDocument("box", QStringLiteral("target.qlt"));
  const QByteArray bytes = FileBytes(target);
  const QString link = path(QStringLiteral("link.qlt"));
  ASSERT_TRUE(QFile::link(target, link));
  ResetGlobals();
  InitDefaults();
  Document doc;
  ASSERT_EQ(test::ReadDocument(doc, link), 0);
  sink_.shown.clear();
  const QString chosen = path(QStringLiteral("chosen.qlt"));
  dialogs_.scriptAnswer(chosen);
  EXPECT_EQ(SaveDocument(doc, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(FileBytes(target), bytes);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(doc.path(), chosen);
}

}  // namespace
}  // namespace qlt
