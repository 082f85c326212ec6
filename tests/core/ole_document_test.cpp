// OLE parts on a machine without OLE servers: their objects are kept as the bytes their
// containers saved and written back unchanged, so a document with OLE objects opened and saved
// again is the same file to the byte.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/document.h"
#include "tests/support/document_writing.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/startup_defaults.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_reading.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/file_bytes.h"
#include "core/page_edit.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

class OleDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
    InitDefaults();
    system_.add("Label", {test::FakePrintSystem::paper("Label 100x50", 300, 10000, 5000)}).dpi = 300;
    system_.defaultName = u"Label"_s;
  }
  void TearDown() override { ResetGlobals(); }

  QTemporaryDir dir_;
  test::PrivateFolders folders_;
  test::RecordingMessageSink sink_;
  test::FakeDocumentFileHost host_;
  test::FakePrintSystem system_;
};

TEST_F(OleDocumentTest, ObjectsComeBackByteForByteAndTheFileIsWrittenTheSame) {
  // Two objects with NULs and every byte value, between a box and a text part.
  QByteArray first("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  for (int b = 0; b < 256; ++b) first.append(static_cast<char>(b));
  const QByteArray second(3000, '\0');
  PartsRec ole0 = test::MakePart(PartKind::kOle, u"OLE0"_s, 1, 200, 200, 1500, 900);
  ole0.iOleNo = 0;
  ole0.embedded = first;
  PartsRec ole1 = test::MakePart(PartKind::kOle, u"OLE1"_s, 2, 300, 1200, 800, 400);
  ole1.iOleNo = 1;
  ole1.embedded = second;
  Document written;
  EditPageInfo(written, [&](PageInfo& page) {
    page.sPriName = u"Label";
    page.sPortName = u"usb://fake";
    page.sPaperName = u"Label 100x50";
    page.iPaperNo = 300;
    page.iDPI = 300;
  });
  test::PutParts(written, {test::MakePart(PartKind::kBox, u"BOX"_s), ole0, ole1});
  written.setPath(dir_.filePath(u"ole.qlt"_s));
  ASSERT_EQ(test::WriteToItsPath(written), std::optional<int16_t>(0));

  // Opened by a program that starts afresh: its printer is chosen anew.
  ResetGlobals();
  InitDefaults();
  Document read;
  ASSERT_EQ(test::ReadDocument(read, dir_.filePath(u"ole.qlt"_s)), 0);
  EXPECT_EQ(sink_.numbers(), std::vector<int>{});
  EXPECT_EQ(read.part(1).iKind, PartKind::kOle);
  EXPECT_EQ(read.part(1).embedded, first);
  EXPECT_EQ(read.part(2).embedded, second);
  read.setPath(dir_.filePath(u"again.qlt"_s));
  ASSERT_EQ(test::WriteToItsPath(read), std::optional<int16_t>(0));
  EXPECT_EQ(test::FileBytes(dir_.filePath(u"again.qlt"_s)), test::FileBytes(dir_.filePath(u"ole.qlt"_s)));
}

}  // namespace
}  // namespace qlt
