// A document keeps its paper number for later runs on every write: media past the standard sizes
// are numbered afresh in each run, in the order the printers list them, so a number written
// without keeping names whatever another run lists first.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/recovery_copies.h"
#include "core/startup_defaults.h"
#include "platform/paper_numbers.h"
#include "platform/print_system.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/document_reading.h"
#include "tests/support/document_writing.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::FakePrintSystem;

// A new run of the programs with the settings as the last one left them.
void NewRun() {
  ResetGlobals();
  InitMessages();
  InitDefaults();
}

enum class Write { kSave, kRecoveryCopy };

// Writes the document as `how` says; the file written.
std::optional<QString> WriteDocument(Document& doc, Write how) {
  if (how == Write::kSave) {
    if (test::WriteToItsPath(doc) != std::optional<int16_t>(0)) return std::nullopt;
    return doc.path();
  }
  const std::optional<RecoveryCopy> copy = WriteRecoveryCopy(doc, RecoveryProgram::kEditor);
  if (!copy) return std::nullopt;
  return copy->copyPath;
}

TEST(KeptPaperNumber, ADocumentOpensInALaterRunOnTheMediumItWasWrittenOn) {
  struct Row {
    int number;
    Write how;
  };
  const Row rows[] = {{1, Write::kSave}, {2, Write::kRecoveryCopy}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    test::PrivateFolders folders;
    QTemporaryDir dir;
    test::RecordingMessageSink sink;
    std::optional<QString> written;
    {
      // The first run: a driver's queue lists the 2 x 1 inch label alone, by its own name.
      NewRun();
      FakePrintSystem system;
      MediaNumbers numbers;
      const PaperDescription label =
          MediumPaper(numbers, QStringLiteral("custom_2x1in_2x1in_borderless"), 5080, 2540, true);
      system.add(QStringLiteral("Labels"), {label});
      system.defaultName = QStringLiteral("Labels");
      Document doc;
      test::PutParts(doc, {test::MakePart(PartKind::kBox, "box")});
      PageInfo page = doc.pageInfo();
      page.sPriName = u"Labels";
      page.sPortName = u"usb://fake";
      page.sPaperName = label.name;
      page.iPaperNo = label.number;
      page.iDPI = 300;
      doc.setPageInfo(page);
      doc.setPath(dir.filePath(QStringLiteral("label.qlt")));
      doc.setTitle(QStringLiteral("label"));
      written = WriteDocument(doc, row.how);
      ASSERT_TRUE(written.has_value());
    }
    // A later run: the queue now lists a roll first, and the label by the name the printer it
    // forwards to gives it.
    NewRun();
    FakePrintSystem system;
    MediaNumbers numbers;
    const PaperDescription roll = MediumPaper(numbers, QStringLiteral("roll_62x29mm"), 6200, 2900);
    const PaperDescription label = MediumPaper(numbers, QStringLiteral("custom_2x1in_2x1in"), 5080, 2540);
    system.add(QStringLiteral("Labels"), {roll, label});
    system.defaultName = QStringLiteral("Labels");
    Document read;
    ASSERT_EQ(test::ReadDocument(read, *written), 0);
    EXPECT_EQ(read.pageInfo().iPaperNo, label.number);
    // The document's printer set-up, which its prints and queries take, is on that medium too.
    const PrinterSetup printer = DocumentPrinter(read);
    EXPECT_EQ(printer.deviceName, QStringLiteral("Labels"));
    EXPECT_EQ(printer.paperSize, label.number);
    EXPECT_TRUE(sink.numbers().empty());
    NewRun();
  }
}

}  // namespace
}  // namespace qlt
