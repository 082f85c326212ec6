#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <utility>

#include "core/document.h"
#include "core/document_file_writer.h"
#include "core/document_load_hooks.h"
#include "core/document_open.h"
#include "core/document_preview.h"
#include "core/document_save.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_file.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/printer_object.h"
#include "core/settings_values.h"
#include "core/startup_defaults.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/fifo_file.h"
#include "tests/support/folder_write_block.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/scripted_file_dialogs.h"
#include "tests/support/file_bytes.h"
#include "tests/support/other_user.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

using test::FakePrintSystem;

using test::FileBytes;
using test::WriteBytes;

class CountingLoadHooks : public DocumentLoadHooks {
 public:
  CountingLoadHooks() : previous_(SetDocumentLoadHooks(this)) {}
  ~CountingLoadHooks() override { SetDocumentLoadHooks(previous_); }
  CountingLoadHooks(const CountingLoadHooks&) = delete;
  CountingLoadHooks& operator=(const CountingLoadHooks&) = delete;

  void updateLinkedParts() override { linkedSlots.push_back(DocNo); }
  std::vector<int16_t> linkedSlots;

 private:
  DocumentLoadHooks* previous_;
};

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

  // An open document in the slot, printed on Office with A4.
  void makeDocument(int16_t slot, const std::vector<PartsRec>& parts) {
    DocInUse[slot] = 1;
    DocTitle[slot] = QStringLiteral("form%1").arg(slot);
    PageInfo& page = PageInfos[slot];
    page.sPriName = u"Office";
    page.sPortName = u"usb://fake";
    page.sPaperName = u"A4";
    page.iPaperNo = 9;
    page.iDPI = 300;
    test::PutPartsInSlot(slot, parts);
  }

  QString path(const QString& name) const { return dir_.filePath(name); }

  // Writes the slot's document to `name` without asking.
  QString save(int16_t slot, const QString& name) {
    DocPath[slot] = path(name);
    EXPECT_EQ(SaveDocument(slot, kSaveModeSave), std::optional<int16_t>(0));
    return DocPath[slot];
  }

  QTemporaryDir dir_;
  test::PrivateFolders folders_;
  test::RecordingMessageSink sink_;
  test::ScriptedFileDialogs dialogs_;
  test::FakeDocumentFileHost host_;
  CountingLoadHooks hooks_;
  FakePrintSystem system_;
};

TEST_F(DocumentOpenSaveTest, SavedDocumentOpensWithEveryRecordAndTheLoadSteps) {
  const std::vector<PartsRec> parts = test::RichDocumentParts();
  makeDocument(0, parts);
  ZoomRate[0] = 200;
  DocComment[0] = QStringLiteral("出荷用");
  dialogs_.scriptAnswer(path("label"));
  ASSERT_EQ(SaveDocument(0, kSaveModeSaveAs), std::optional<int16_t>(0));
  const QString saved = path("label.QLT");
  EXPECT_EQ(DocPath[0], saved);
  EXPECT_EQ(DocTitle[0], QStringLiteral("label.QLT"));
  EXPECT_EQ(host_.captions.back(), (std::pair<int16_t, QString>(0, QStringLiteral("label.QLT"))));
  EXPECT_EQ(DocFileInfo[0].sVersion, QStringLiteral("01.289          "));
  EXPECT_EQ(DocFileInfo[0].fFileLength, static_cast<float>(QFileInfo(saved).size()));
  EXPECT_FALSE(DocFileInfo[0].sFileDateTime.isEmpty());
  EXPECT_FALSE(host_.busy);

  ResetGlobals();
  InitDefaults();
  ASSERT_EQ(OpenDocument(saved), 0);
  EXPECT_TRUE(sink_.shown.empty());
  ASSERT_EQ(DocNo, 0);
  EXPECT_EQ(host_.newDocuments, 1);
  EXPECT_EQ(DocTitle[0], QStringLiteral("label"));
  EXPECT_EQ(DocPath[0], saved);
  EXPECT_EQ(ZoomRate[0], 200);
  EXPECT_EQ(DocComment[0], QStringLiteral("出荷用"));
  EXPECT_EQ(DocFileInfo[0].sVersion, QStringLiteral("01.289          "));
  EXPECT_EQ(PageInfos[0].sPriName.text(), QStringLiteral("Office"));
  EXPECT_EQ(Printer.paperSize, 9);
  EXPECT_EQ(host_.fileInfoEnabled, 1);
  EXPECT_EQ(host_.printerStatus, std::vector<int16_t>{0});
  EXPECT_EQ(host_.picSizes, std::vector<int16_t>{0});
  EXPECT_EQ(hooks_.linkedSlots, std::vector<int16_t>{0});
  EXPECT_EQ(host_.windowControls.imageControls, 3);
  EXPECT_EQ(FileLoading, 0);
  EXPECT_FALSE(host_.busy);

  ExpectPartsAsWritten(test::PartsOfSlot(0), parts);
}

// A document of its own, held in no slot (as a window, the print-only edition or the open box
// holds one), is written and read back whole into another: no slot, window or current slot is
// touched.
TEST_F(DocumentOpenSaveTest, ADocumentNoSlotHoldsIsWrittenAndReadBackLeavingTheSlotsAlone) {
  makeDocument(0, {test::MakePart(PartKind::kBox, "open")});
  const std::vector<PartsRec> open = test::PartsOfSlot(0);
  const std::vector<PartsRec> parts = test::RichDocumentParts();
  Document written;
  written.pageInfo = PageInfos[0];
  written.zoomRate = 200;
  written.comment = QStringLiteral("own");
  test::PutParts(written, parts);
  written.changed = true;
  written.path = path("own.qlt");
  ASSERT_EQ(SaveDocument(written, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_FALSE(written.changed);
  ASSERT_TRUE(written.file.has_value());
  EXPECT_EQ(written.fileInfo.fFileLength, static_cast<float>(QFileInfo(written.path).size()));
  EXPECT_EQ(FileBytes(written.path).left(EncodeDocumentRecords(written).size()), EncodeDocumentRecords(written));

  Document read;
  QFile file(written.path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  ASSERT_EQ(ReadDocumentFile(read, file, written.path, QStringLiteral("own"), host_), 0);
  EXPECT_EQ(read.path, written.path);
  EXPECT_EQ(read.title, QStringLiteral("own"));
  EXPECT_EQ(read.zoomRate, 200);
  EXPECT_EQ(read.comment, QStringLiteral("own"));
  EXPECT_EQ(read.pageInfo.sPriName.text(), QStringLiteral("Office"));
  EXPECT_EQ(read.file, written.file);
  EXPECT_FALSE(read.changed);
  ExpectPartsAsWritten(test::PartsOf(read), parts);
  EXPECT_EQ(EncodeDocumentRecords(read), EncodeDocumentRecords(written));

  EXPECT_EQ(DocNo, 0);
  EXPECT_EQ(test::PartsOfSlot(0), open);
  for (int16_t slot = 1; slot < kSlotCount; ++slot) EXPECT_EQ(CountParts(slot), 0) << "slot " << slot;
  EXPECT_TRUE(host_.captions.empty());
  EXPECT_TRUE(host_.printerStatus.empty());
  EXPECT_TRUE(host_.picSizes.empty());
  EXPECT_TRUE(sink_.shown.empty());
}

TEST_F(DocumentOpenSaveTest, SaveNamesGetTheExtensionOnce) {
  const struct {
    const char* typed;
    const char* saved;
  } cases[] = {{"a", "a.QLT"}, {"b.qlt", "b.qlt"}, {"c.Qlt", "c.Qlt"}, {"d.qlt.bak", "d.qlt.bak.QLT"}};
  makeDocument(1, {test::MakePart(PartKind::kBox, "box")});
  for (const auto& c : cases) {
    dialogs_.scriptAnswer(path(QString::fromLatin1(c.typed)));
    ASSERT_EQ(SaveDocument(1, kSaveModeSaveAs), std::optional<int16_t>(0)) << c.typed;
    EXPECT_EQ(DocPath[1], path(QString::fromLatin1(c.saved)));
    EXPECT_TRUE(QFileInfo::exists(path(QString::fromLatin1(c.saved)))) << c.saved;
  }
  // The box proposes the title with the extension, and only once, in the document's folder (the
  // user's documents folder before it has one).
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_EQ(dialogs_.asked[0].request.fileName, documents + QStringLiteral("/form1.QLT"));
  EXPECT_EQ(dialogs_.asked[1].request.fileName, path(QStringLiteral("a.QLT")));
  EXPECT_EQ(dialogs_.asked[0].request.filter, QStringLiteral("Quillet File(*.qlt)|*.qlt"));
  EXPECT_EQ(dialogs_.asked[0].request.flags, 4);
}

TEST_F(DocumentOpenSaveTest, SaveAsStartsInTheDocumentsFolderElseTheLastUsedElseTheStoredElseDocuments) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/';
  makeDocument(0, {test::MakePart(PartKind::kBox, "box")});
  makeDocument(1, {test::MakePart(PartKind::kBox, "box")});
  const auto startFolder = [this](int16_t slot) {
    EXPECT_EQ(SaveDocument(slot, kSaveModeSaveAs), std::nullopt);  // the script is out: cancelled
    const QString proposed = dialogs_.asked.back().request.fileName;
    return proposed.left(proposed.lastIndexOf(u'/') + 1);
  };
  EXPECT_EQ(startFolder(1), documents) << "nothing used yet";
  QTemporaryDir stored;
  WriteSettingText(kSettingPath, stored.path() + u'/');
  EXPECT_EQ(startFolder(1), stored.path() + u'/') << "the folder stored at the last end";
  QDir(dir_.path()).mkpath(QStringLiteral("sub"));
  save(0, QStringLiteral("sub/first.qlt"));
  EXPECT_EQ(startFolder(1), path(QStringLiteral("sub/"))) << "the folder used last";
  EXPECT_EQ(startFolder(0), path(QStringLiteral("sub/"))) << "the document's own folder";
  DocPath[0] = QStringLiteral("/elsewhere/second.qlt");
  EXPECT_EQ(startFolder(0), QStringLiteral("/elsewhere/"));
}

TEST_F(DocumentOpenSaveTest, SaveReusesThePathAndCancelChangesNothing) {
  makeDocument(0, {test::MakePart(PartKind::kBox, "box")});
  EXPECT_EQ(SaveDocument(0, kSaveModeSave), std::nullopt);  // no path yet: the box, cancelled
  EXPECT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_TRUE(DocPath[0].isEmpty());
  EXPECT_EQ(DocTitle[0], QStringLiteral("form0"));

  const QString saved = save(0, QStringLiteral("kept.qlt"));
  EXPECT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(FileBytes(saved).left(EncodeDocumentRecords(0).size()), EncodeDocumentRecords(0));

  CustomDlgFlag = 1;
  EXPECT_EQ(SaveDocument(0, kSaveModeSaveAs), std::nullopt);
  EXPECT_EQ(dialogs_.asked.back().request.fileName, dir_.path() + QStringLiteral("/"));
  EXPECT_EQ(DocPath[0], saved);
}

TEST_F(DocumentOpenSaveTest, FailedSaveReportsMessage53AndKeepsTheOldFile) {
  makeDocument(0, {test::MakePart(PartKind::kBox, "box")});
  // A path below a file cannot be created, whoever runs the test.
  WriteBytes(path("plain"), "not a folder");
  DocPath[0] = path("plain/label.qlt");
  const std::optional<int16_t> result = SaveDocument(0, kSaveModeSave);
  EXPECT_EQ(result, std::optional<int16_t>(-1));
  ReportSaveResult(result);
  EXPECT_EQ(sink_.numbers(), std::vector<int>{53});

  // A name so long that no file can be made beside it: the old file stays as it was.
  const QString longName = path(QString(251, u'n') + QStringLiteral(".QLT"));
  WriteBytes(longName, "old document");
  DocPath[0] = longName;
  EXPECT_NE(SaveDocument(0, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_EQ(FileBytes(longName), QByteArray("old document"));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);  // no leftover beside it
}

TEST_F(DocumentOpenSaveTest, SaveIntoReadOnlyFolderFailsAndKeepsTheOldFile) {
  makeDocument(0, {test::MakePart(PartKind::kBox, "box")});
  QDir().mkpath(path("ro"));
  const QString old = path("ro/label.qlt");
  WriteBytes(old, "old document");
  DocPath[0] = old;
  std::optional<int16_t> result;
  {
    const test::FolderWriteBlock block(path("ro"));
    ASSERT_TRUE(block.blocked()) << block.problem().toStdString();
    result = SaveDocument(0, kSaveModeSave);
  }
  EXPECT_EQ(result, std::optional<int16_t>(-1));
  ReportSaveResult(result);
  EXPECT_EQ(sink_.numbers(), std::vector<int>{53});
  EXPECT_EQ(FileBytes(old), QByteArray("old document"));
}

TEST_F(DocumentOpenSaveTest, SaveAllReportsEachFailureAndSavesTheRest) {
  makeDocument(0, {test::MakePart(PartKind::kBox, "a")});
  makeDocument(2, {test::MakePart(PartKind::kBox, "b")});
  makeDocument(3, {test::MakePart(PartKind::kBox, "c")});
  DocInUse[3] = 0;  // closed: not saved
  WriteBytes(path("plain"), "x");
  DocPath[0] = path("plain/a.qlt");
  DocPath[2] = path("b.qlt");
  DocPath[3] = path("c.qlt");
  SaveAllDocuments();
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0].number, -1);
  EXPECT_TRUE(sink_.shown[0].text.contains(QStringLiteral("plain/a.qlt")));
  EXPECT_TRUE(QFileInfo::exists(path("b.qlt")));
  EXPECT_FALSE(QFileInfo::exists(path("c.qlt")));
}

TEST_F(DocumentOpenSaveTest, OpenResultsForNamesFilesAndCancel) {
  makeDocument(0, {test::MakePart(PartKind::kBox, "mine")});
  DocNo = 0;
  DocPath[0] = QStringLiteral("unchanged");
  EXPECT_EQ(OpenDocument(path("label.txt")), -3);
  EXPECT_EQ(DocPath[0], QStringLiteral("unchanged"));
  // A file that cannot be opened leaves the open document its name: a Save then writes its own
  // file, never the parts it holds over the name that failed.
  EXPECT_EQ(OpenDocument(path("missing.qlt")), -1);
  EXPECT_EQ(DocPath[0], QStringLiteral("unchanged"));
  EXPECT_EQ(DocTitle[0], QStringLiteral("form0"));
  EXPECT_TRUE(host_.captions.empty());
  EXPECT_EQ(OpenDocument(path("noextqlt")), -1);  // the last three letters decide
  QDir().mkpath(path("folder.qlt"));
  EXPECT_EQ(OpenDocument(path("folder.qlt")), -1);
  EXPECT_EQ(CountParts(0), 1);
  EXPECT_EQ(FileLoading, 0);
  EXPECT_FALSE(host_.busy);

  EXPECT_EQ(OpenDocument(QString()), -10);  // the box is cancelled
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_FALSE(dialogs_.asked[0].save);
  EXPECT_EQ(dialogs_.asked[0].request.filter, QStringLiteral("Quillet File(*.qlt)|*.qlt"));

  for (const int16_t result : {-1, -2, -3, 0, -10}) ReportOpenResult(result);
  EXPECT_EQ(sink_.numbers(), (std::vector<int>{50, 51, 52}));
}

TEST_F(DocumentOpenSaveTest, OpenBoxStartsInTheLastFolderAndAsksBeforeReplacingParts) {
  makeDocument(4, {test::MakePart(PartKind::kBox, "other")});
  const QString other = save(4, QStringLiteral("other.qlt"));
  makeDocument(0, {test::MakePart(PartKind::kBox, "mine")});
  DocNo = 0;
  WriteSettingText(kSettingPath, dir_.path() + QStringLiteral("/"));

  dialogs_.scriptAnswer(other);
  sink_.scriptAnswers({kAnswerCancel});
  EXPECT_EQ(OpenDocument(QString()), -10);
  EXPECT_EQ(sink_.numbers(), std::vector<int>{120});
  EXPECT_EQ(dialogs_.asked[0].request.fileName, dir_.path() + QStringLiteral("/*.qlt"));
  EXPECT_EQ(test::PartNames(), QStringList{"mine"});

  dialogs_.scriptAnswer(other);
  ASSERT_EQ(OpenDocument(QString()), 0);
  EXPECT_EQ(test::PartNames(), QStringList{"other"});
  EXPECT_EQ(DocTitle[0], QStringLiteral("other.qlt"));  // the box's answer keeps its extension
}

// The current slot no longer open in a window (its window closed): a document read gets a
// window of its own, and nothing is asked about the parts the closed slot may still hold; the
// open documents stay as they were.
TEST_F(DocumentOpenSaveTest, ADocumentReadWhileTheCurrentSlotIsClosedGetsAWindowOfItsOwn) {
  makeDocument(4, {test::MakePart(PartKind::kBox, "target")});
  const QString target = save(4, QStringLiteral("target.qlt"));
  DocInUse[4] = 0;
  makeDocument(0, {test::MakePart(PartKind::kBox, "sample")});
  DocPath[0] = path("sample.qlt");
  const struct {
    const char* name;
    bool box;
  } cases[] = {{"named", false}, {"chosen in the box", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    makeDocument(1, {test::MakePart(PartKind::kText, "stale")});
    DocInUse[1] = 0;
    DocNo = 1;
    host_.newDocuments = 0;
    if (c.box) dialogs_.scriptAnswer(target);
    ASSERT_EQ(OpenDocument(c.box ? QString() : target), 0);
    EXPECT_TRUE(sink_.shown.empty()) << "nothing asked about a slot no window shows";
    EXPECT_EQ(host_.newDocuments, 1);
    EXPECT_EQ(DocInUse[DocNo], 1);
    EXPECT_EQ(DocPath[DocNo], target);
    EXPECT_EQ(test::PartNames(), QStringList{"target"});
    EXPECT_EQ(DocPath[0], path("sample.qlt"));
    EXPECT_EQ(Parts(0, 0).sPartsName, QStringLiteral("sample"));
    DocInUse[DocNo] = 0;
  }
}

// The save box proposes the document's own file by its name as it stands (mylabel.qlt, never a
// mylabel.QLT beside it), also for a document read from another file (a recovered one, read
// from its copy), and a Save by that name writes that file.
TEST_F(DocumentOpenSaveTest, TheSaveBoxProposesTheDocumentsOwnFileAsItsNameStands) {
  makeDocument(0, {test::MakePart(PartKind::kBox, "old")});
  const QString own = save(0, QStringLiteral("mylabel.qlt"));
  makeDocument(0, {test::MakePart(PartKind::kBox, "moved")});
  const QString copy = save(0, QStringLiteral("copy-1.qlt"));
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
    ASSERT_EQ(OpenDocument(c.read), 0);
    DocPath[DocNo] = own;
    DocTitle[DocNo] = c.title;
    EXPECT_EQ(SaveDocument(DocNo, kSaveModeSaveAs), std::nullopt);  // the box, cancelled
    EXPECT_EQ(dialogs_.asked.back().request.fileName, own);
    EXPECT_EQ(SaveDocument(DocNo, kSaveModeSave), std::optional<int16_t>(0));
  }
  EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("mylabel*")}, QDir::Files), QStringList{"mylabel.qlt"});
  ResetGlobals();
  InitDefaults();
  ASSERT_EQ(OpenDocument(own), 0);
  EXPECT_EQ(test::PartNames(), QStringList{"moved"});
}

TEST_F(DocumentOpenSaveTest, ADocumentReadIntoASlotThatHeldALargerOneKeepsNothingOfIt) {
  makeDocument(4, {test::MakePart(PartKind::kBox, "x"), test::MakePart(PartKind::kText, "y")});
  const QString small = save(4, QStringLiteral("small.qlt"));
  std::vector<PartsRec> many;
  for (int n = 0; n < 150; ++n) many.push_back(test::MakePart(PartKind::kLine, QString::number(n)));
  makeDocument(0, many);
  DocNo = 0;

  ASSERT_EQ(OpenDocument(small), 0);
  EXPECT_EQ(test::PartNames(), (QStringList{"x", "y"}));
  for (int n = 2; n <= kMaxParts; ++n) EXPECT_EQ(std::as_const(Parts)(0, n), BlankPartsRec) << n;

  // Parts added after the open leave the parts read where they are.
  const PartsRec* first = &Parts(0, 0);
  ASSERT_EQ(CheckPartsNo(kLastPartNo), 0);
  Parts(0, kLastPartNo).sPartsName = QStringLiteral("last");
  EXPECT_EQ(&Parts(0, 0), first);
  EXPECT_EQ(Parts(0, 1).sPartsName, QStringLiteral("y"));
}

TEST_F(DocumentOpenSaveTest, UnreadableDocumentLeavesTheSlotWithoutPartsOrPath) {
  makeDocument(0, {test::MakePart(PartKind::kBox, "a"), test::MakePart(PartKind::kBox, "b")});
  const QString good = save(0, QStringLiteral("good.qlt"));
  WriteBytes(path("cut.qlt"), FileBytes(good).chopped(50));
  WriteBytes(path("text.qlt"), "This is not a label document at all.");
  for (const char* name : {"cut.qlt", "text.qlt"}) {
    makeDocument(0, {test::MakePart(PartKind::kBox, "mine")});
    DocNo = 0;
    DocPath[0] = good;
    EXPECT_EQ(OpenDocument(path(QString::fromLatin1(name))), -2) << name;
    EXPECT_EQ(CountParts(0), 0) << name;
    EXPECT_TRUE(DocPath[0].isEmpty()) << name;
    EXPECT_EQ(FileLoading, 0);
  }
  EXPECT_EQ(SaveDocument(0, kSaveModeSave), std::nullopt);  // asks instead of overwriting
}

TEST_F(DocumentOpenSaveTest, MissingPrinterAndPaperFallBackWithTheirMessages) {
  makeDocument(0, {test::MakePart(PartKind::kBox, "box")});
  PageInfos[0].sPriName = u"Gone";
  PageInfos[0].sPaperName = u"B5";
  PageInfos[0].iPaperNo = 70;
  const QString saved = save(0, QStringLiteral("gone.qlt"));
  ResetGlobals();
  ASSERT_EQ(OpenDocument(saved), 0);
  ASSERT_EQ(sink_.shown.size(), 4u);
  EXPECT_EQ(sink_.shown[0].text, QStringLiteral("このラベルは Gone プリンタで設計されています。"));
  EXPECT_EQ(sink_.shown[0].icon, MessageIcon::Stop);
  EXPECT_EQ(sink_.shown[1].number, 117);
  EXPECT_EQ(sink_.shown[2].text, QStringLiteral("このラベルは用紙名 B5 で設計されています。"));
  EXPECT_EQ(sink_.shown[3].number, 114);
  const PageInfo& page = PageInfos[DocNo];
  EXPECT_EQ(page.sPriName.text(), QStringLiteral("Office"));
  EXPECT_EQ(page.sPortName.text(), QStringLiteral("usb://fake"));
  EXPECT_EQ(page.iDPI, 300);
  EXPECT_EQ(page.iPaperNo, Printer.paperSize);
}

TEST_F(DocumentOpenSaveTest, PaperFoundByNameOrByNumber) {
  const struct {
    const char* printer;
    const char* paperName;
    int16_t paperNo;
    int16_t expected;
  } cases[] = {{"Office", "A4", 1, 9}, {"Office", "Unknown", 1, 1}, {"Label", "Label 100x50", 9, 300}};
  for (const auto& c : cases) {
    makeDocument(0, {});
    PageInfos[0].sPriName = QString::fromLatin1(c.printer);
    PageInfos[0].sPaperName = QString::fromLatin1(c.paperName);
    PageInfos[0].iPaperNo = c.paperNo;
    const QString saved = save(0, QStringLiteral("paper.qlt"));
    ResetGlobals();
    ASSERT_EQ(OpenDocument(saved), 0) << c.paperName;
    EXPECT_TRUE(sink_.shown.empty()) << c.paperName;
    EXPECT_EQ(PageInfos[DocNo].iPaperNo, c.expected) << c.paperName;
    EXPECT_EQ(Printer.paperSize, c.expected) << c.paperName;
    EXPECT_EQ(Printer.deviceName, QString::fromLatin1(c.printer));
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
    makeDocument(0, {});
    PageInfo& page = PageInfos[0];
    page.sPriName = u"Rolls";
    page.sPaperName = u"User";
    page.iPaperNo = 256;
    page.iOrientation = 1;
    page.lLabelSize_W = c.width;
    page.lLabelSize_H = c.height;
    const QString saved = save(0, QStringLiteral("user.qlt"));
    ResetGlobals();
    ASSERT_EQ(OpenDocument(saved), 0) << c.name;
    ASSERT_FALSE(sink_.shown.empty()) << c.name;
    EXPECT_EQ(sink_.shown.back().number, 114) << c.name;
    sink_.shown.clear();
    EXPECT_EQ(PageInfos[DocNo].iPaperNo, c.expected) << c.name;
    EXPECT_EQ(Printer.paperSize, c.expected) << c.name;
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
  makeDocument(0, parts);
  const QString saved = save(0, QStringLiteral("fonts.qlt"));
  for (const int16_t language : {0, 1}) {
    ResetGlobals();
    InitDefaults();
    LangFlag = language;
    ASSERT_EQ(OpenDocument(saved), 0);
    const QString fallback = DefaultFontName[static_cast<std::size_t>(language)];
    QStringList fonts;
    for (int16_t n = 0; n < 6; ++n) fonts << Parts(DocNo, n).sFontName;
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
  makeDocument(0, {test::MakePart(PartKind::kBox, "kept")});
  const QString saved = save(0, QStringLiteral("kept.qlt"));
  for (const char* name : {"x.qlt", "folder.qlt", "link.qlt"}) {
    SCOPED_TRACE(name);
    const QString unreadable = path(QString::fromLatin1(name));
    ResetGlobals();
    InitDefaults();
    const int16_t result = OpenDocument(unreadable);
    EXPECT_EQ(result, -1);
    ReportOpenResult(result);
    EXPECT_EQ(FileLoading, 0);
    EXPECT_FALSE(host_.busy);
    QString comment;
    EXPECT_EQ(LoadPreviewDocument(unreadable, comment), -1);
    PageInfos[0].iLaNum_L = 7;
    EXPECT_EQ(ReadPageFile(unreadable, 0), -1);
    EXPECT_EQ(PageInfos[0].iLaNum_L, 7);
  }
  EXPECT_EQ(sink_.numbers(), (std::vector<int>{50, 50, 50}));
  EXPECT_FALSE(fifo.readerWaited());
  // A document beside them still opens.
  EXPECT_EQ(OpenDocument(saved), 0);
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
  makeDocument(0, {test::MakePart(PartKind::kBox, "box")});
  const QString document = shared + QStringLiteral("/label.qlt");
  DocPath[0] = document;
  ASSERT_EQ(SaveDocument(0, kSaveModeSave), std::optional<int16_t>(0));
  ResetGlobals();
  InitDefaults();
  ASSERT_EQ(OpenDocument(document), 0);
  ASSERT_EQ(test::OtherUser::run(QStringLiteral("cd '%1' && mv label.qlt moved.qlt && ln -s '%2' label.qlt").arg(shared, keys)),
            0);

  // Where nobody may be asked, nothing is written and nothing asks.
  sink_.shown.clear();
  EXPECT_EQ(SaveDocumentUnasked(0), std::nullopt);
  EXPECT_TRUE(sink_.shown.empty());
  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_EQ(FileBytes(keys), QByteArray("ssh-ed25519 AAAA mine"));

  EXPECT_EQ(SaveDocument(0, kSaveModeSave), std::nullopt);  // told, then the box is cancelled
  EXPECT_EQ(FileBytes(keys), QByteArray("ssh-ed25519 AAAA mine"));
  EXPECT_TRUE(QFileInfo(document).isSymLink());
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_TRUE(sink_.shown[0].text.contains(document));
  EXPECT_EQ(dialogs_.asked.size(), 1u);

  const QString elsewhere = path(QStringLiteral("elsewhere.qlt"));
  dialogs_.scriptAnswer(elsewhere);
  EXPECT_EQ(SaveDocument(0, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_EQ(DocPath[0], elsewhere);
  EXPECT_EQ(FileBytes(keys), QByteArray("ssh-ed25519 AAAA mine"));
  EXPECT_EQ(FileBytes(elsewhere).left(EncodeDocumentRecords(0).size()), EncodeDocumentRecords(0));
  // Saved again by its new name, without a box.
  EXPECT_EQ(SaveDocument(0, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_EQ(dialogs_.asked.size(), 2u);
}

// A document opened through a link is written only where the user says: a Save by the link's
// name tells and asks, as for any name that is not the file that was read.
TEST_F(DocumentOpenSaveTest, ADocumentOpenedThroughALinkIsSavedWhereTheUserSays) {
  makeDocument(0, {test::MakePart(PartKind::kBox, "box")});
  const QString target = save(0, QStringLiteral("target.qlt"));
  const QByteArray written = FileBytes(target);
  const QString link = path(QStringLiteral("link.qlt"));
  ASSERT_TRUE(QFile::link(target, link));
  ResetGlobals();
  InitDefaults();
  ASSERT_EQ(OpenDocument(link), 0);
  sink_.shown.clear();
  const QString chosen = path(QStringLiteral("chosen.qlt"));
  dialogs_.scriptAnswer(chosen);
  EXPECT_EQ(SaveDocument(0, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(FileBytes(target), written);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(DocPath[0], chosen);
}

}  // namespace
}  // namespace qlt
