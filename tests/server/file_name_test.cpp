// FileName: the codes of loading a document by path, the loaded state they leave, and what a
// load gives the server's document (its pictures at once, its printer and paper on this
// machine).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/page_info.h"
#include "core/picture_store.h"
#include "tests/server/server_fixture.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/fifo_file.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/user_paper_sizes.h"

namespace qlt::test {
namespace {

// Fixture that gives each test its own temporary folder, where the tests write the altered copies
// of the sample and the odd paths they try to load.
class ServerFileNameTest : public ServerFixture {
 protected:
  // A copy of the sample document in the test's folder, its bytes changed by `change`.
  QString sampleCopy(const QString& name, const std::function<void(QByteArray&)>& change = {}) {
    // The sample's path comes from a build-time macro. Failures here are EXPECTs, not ASSERTs,
    // because gtest's ASSERT macros can only be used in functions that return void.
    QFile sample(QStringLiteral(QUILLET_SAMPLE_DOCUMENT));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray bytes = sample.readAll();
    // `change` edits the bytes in memory before they are written, so the file on disk already
    // holds the altered document. An empty function leaves an exact copy.
    if (change) change(bytes);
    const QString path = dir_.filePath(name);
    QFile copy(path);
    EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
    // The QFile closes when `copy` goes out of scope at the return, so the whole file is on disk
    // before the caller loads it.
    copy.write(bytes);
    return path;
  }

  // Made with the fixture and removed with it, so nothing outside the test's own folder is
  // touched.
  QTemporaryDir dir_;
};

// Each case first loads the sample and then the case's path, so a failing case shows that it also
// drops the document loaded before it.
TEST_F(ServerFileNameTest, AnswersTheCodesOfTheLoadAndKeepsTheLoadedStateByThem) {
  RecordingMessageSink messages;
  const QString sample = sampleCopy(QStringLiteral("sample.qlt"));
  struct Case {
    const char* name;
    QString path;
    QString code;
  };
  // The codes: 0 loads; -1 means the path cannot be read as a file (missing, FIFO, folder); -2
  // means the content is not a document; -3 means the path or its ending is wrong. The "mixed.QlT"
  // row shows the ending is matched without regard to case.
  const Case cases[] = {
      {"a document", sample, QStringLiteral("0")},
      {"the ending in any case", sampleCopy(QStringLiteral("mixed.QlT")), QStringLiteral("0")},
      {"a missing file", dir_.filePath(QStringLiteral("missing.qlt")), QStringLiteral("-1")},
      {"a file that is no document", sampleCopy(QStringLiteral("short.qlt"), [](QByteArray& b) { b.truncate(40); }),
       QStringLiteral("-2")},
      {"a header of 201 parts",
       sampleCopy(QStringLiteral("parts201.qlt"),
                  [](QByteArray& b) {
                    // Rewrites the first two bytes so the header is the one named by the case; the
                    // load refuses it with -2.
                    b[0] = static_cast<char>(200);
                    b[1] = 0;
                  }),
       QStringLiteral("-2")},
      {"another ending", sampleCopy(QStringLiteral("sample.txt")), QStringLiteral("-3")},
      {"a blank after the ending", sample + u' ', QStringLiteral("-3")},
      {"an empty path", QString(), QStringLiteral("-3")},
      {"a FIFO", dir_.filePath(QStringLiteral("fifo.qlt")), QStringLiteral("-1")},
      {"a folder", dir_.filePath(QStringLiteral("folder.qlt")), QStringLiteral("-1")},
  };
  // Neither is waited on: no writer ever comes to the FIFO.
  const FifoFile fifo(dir_.filePath(QStringLiteral("fifo.qlt")));
  // The FIFO must exist before the loop, because its case opens it; the folder is made for the
  // same reason.
  ASSERT_TRUE(fifo.made());
  // The folder carries the .qlt ending so it passes the ending check, and its -1 comes from its
  // being no file.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.qlt")));
  for (const Case& c : cases) {
    // Reloading the sample every time gives each case the same loaded starting point.
    ASSERT_EQ(fileName(sample), QStringLiteral("0")) << c.name;
    EXPECT_EQ(fileName(c.path), c.code) << c.name;
    // Only code "0" counts as a load; every other code must leave nothing loaded.
    const bool loaded = c.code == u"0";
    EXPECT_EQ(document().docLoaded, loaded ? 1 : 0) << c.name;
    // Reading with no argument gives back the loaded path, or an empty string after a refusal,
    // even though the sample was loaded just before.
    EXPECT_EQ(fileName(std::nullopt), loaded ? c.path : QString()) << c.name;
    char* printer = nullptr;
    ASSERT_EQ(QltForm_PrinterName(form_, nullptr, &printer), QLT_OK);
    // With nothing loaded the printer member answers "-1", so the members follow the loaded state
    // rather than keeping the sample's values.
    EXPECT_EQ(TakeText(printer) == u"-1", !loaded) << c.name << ": the members follow the loaded state";
  }
  // Refusals are answered by codes alone; the recording sink must see no message.
  EXPECT_TRUE(messages.shown.empty()) << "a load shows nothing";
  // Opening the FIFO must not block waiting for a writer, or the loop would hang.
  EXPECT_FALSE(fifo.readerWaited());
}

TEST_F(ServerFileNameTest, ImagePicturesAreReadyAtOnceAndAMissingPrinterAndPaperGiveWayToThisMachinesOwn) {
  FakePrintSystem printers;
  // The only printer on this machine, and the default, offering one paper, "Roll", numbered 256.
  printers.add(QStringLiteral("Label printer"), {FakePrintSystem::paper(QStringLiteral("Roll"), 256, 10000, 6000)});
  printers.defaultName = QStringLiteral("Label printer");
  // The sample names another printer, so after the load its page record takes this machine's
  // default.
  ASSERT_EQ(fileName(sampleCopy(QStringLiteral("sample.qlt"))), QStringLiteral("0"));
  EXPECT_EQ(page().sPriName.text(), QStringLiteral("Label printer"));
  // The sample's paper is not this printer's: the page record names the paper it prints on.
  char* paper = nullptr;
  // A null input reads the value instead of setting it; the paper name comes back padded to 32
  // characters.
  ASSERT_EQ(QltForm_PaperName2(form_, nullptr, &paper), QLT_OK);
  EXPECT_EQ(TakeText(paper), QStringLiteral("Roll").leftJustified(32));
  ASSERT_EQ(QltForm_PaperName(form_, nullptr, &paper), QLT_OK);
  EXPECT_EQ(TakeText(paper), QStringLiteral("256"));
  bool image = false;
  const Document& doc = document().document;
  // Parts are walked until one whose iKind is 0, which ends the list.
  for (int16_t n = 0; doc.part(n).iKind != 0; ++n) {
    if (doc.part(n).iKind != PartKind::kImage) continue;
    image = true;
    // The display picture must already exist straight after the load, not be made on the first
    // draw.
    EXPECT_FALSE(doc.pictures.picture(ImageArray::kDisp, doc.part(n).iImageNo).isNull());
    EXPECT_GT(doc.part(n).dSize_W, 0);
  }
  // Keeps the loop from passing without checking any image part.
  EXPECT_TRUE(image) << "the sample holds a picture";
}

// A document whose user paper no printer prints (outside 1 mm to 5 m a side) is refused: the call
// fails with the words that say so, and nothing stays loaded. Those at the bounds load.
TEST_F(ServerFileNameTest, ADocumentWhoseUserPaperNoPrinterPrintsIsRefusedWithWords) {
  RecordingMessageSink messages;
  FakePrintSystem printers;
  // A user paper of size 0 x 0 on the only printer, so each row's size comes from the document
  // written below.
  printers.add(QStringLiteral("Roll printer"), {FakePrintSystem::paper(QStringLiteral("User"), 256, 0, 0)});
  printers.defaultName = QStringLiteral("Roll printer");
  int row = 0;
  for (const UserPaperSize& size : kUserPaperSizes) {
    ++row;
    // Labels every failure with the row number and what that row tries.
    SCOPED_TRACE(testing::Message() << "row " << row << ": " << size.what);
    const QString path = dir_.filePath(QStringLiteral("paper%1.qlt").arg(row));
    ASSERT_TRUE(WriteUserPaperDocument(path, QStringLiteral("Roll printer"), size));
    // Load the sample first, so a refused row is seen to unload it.
    ASSERT_EQ(fileName(sampleCopy(QStringLiteral("sample.qlt"))), QStringLiteral("0"));
    char* result = nullptr;
    const QByteArray utf8 = path.toUtf8();
    // Called directly rather than through fileName(), so the status itself can be checked: a
    // refusal is an exception, not a code.
    const QltStatus status = QltForm_FileName(form_, utf8.constData(), &result);
    if (size.taken) {
      ASSERT_EQ(status, QLT_OK);
      EXPECT_EQ(TakeText(result), QStringLiteral("0"));
      EXPECT_EQ(document().docLoaded, 1);
      continue;
    }
    EXPECT_EQ(status, QLT_E_EXCEPTION);
    QltErrorInfo error{};
    ASSERT_EQ(QltLastError(&error), QLT_OK);
    // 380 is the error number every refused size gives; its words must name both bounds.
    EXPECT_EQ(error.number, 380);
    char* words = nullptr;
    ASSERT_EQ(QltLastErrorDescription(&words), QLT_OK);
    const QString told = TakeText(words);
    EXPECT_TRUE(told.contains(QStringLiteral("1 mm")) && told.contains(QStringLiteral("5 m"))) << told.toStdString();
    // After the refusal neither the document nor its path is left from the sample.
    EXPECT_EQ(document().docLoaded, 0) << "nothing stays loaded";
    EXPECT_EQ(fileName(std::nullopt), QString());
  }
  EXPECT_TRUE(messages.shown.empty()) << "a load shows nothing";
}

}  // namespace
}  // namespace qlt::test
