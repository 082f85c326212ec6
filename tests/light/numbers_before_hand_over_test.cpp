// A print in the print-only edition keeps the numbers its job uses up as a recovery copy before
// the printer has the job, so that a crash once the printer has it cannot print them again: the
// copy is on the disk as the job is handed over, and goes when the printer does not accept the
// job, giving way to what an earlier accepted print left.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <vector>

#include "core/document.h"
#include "core/recovery_copies.h"
#include "light/light_window.h"
#include "print/widgets/print_window_controls.h"
#include "tests/light/light_fixture.h"
#include "tests/print/library/print_run_fixture.h"

namespace qlt::test {
namespace {

// The serial the sample's numbered barcode goes on from, in memory.
QString SerialOf(const Document& doc) {
  for (int n = 0; n < CountParts(doc.partList()); ++n) {
    if (doc.part(n).sPartsName == u"SerialBars") return doc.part(n).sBarData;
  }
  return QStringLiteral("<no part>");
}

// The serial each recovery copy holds, in the order they were written; each copy's note names
// `document`.
std::vector<QString> KeptSerials(const QString& document) {
  std::vector<QString> serials;
  for (const RecoveryCopy& copy : RecoveryCopies()) {
    EXPECT_EQ(copy.documentPath, document);
    serials.push_back(StoredSerial(copy.copyPath));
  }
  return serials;
}

class NumbersBeforeHandOverTest : public LightTest {};

TEST_F(NumbersBeforeHandOverTest, TheCopyIsOnTheDiskAtTheHandOverAndGoesWhenTheJobIsNotAccepted) {
  struct Run {
    bool accepted;
    std::vector<QString> keptAtHandOver;  // the copies' serials as the job is handed over
  };
  struct Row {
    const char* name;
    std::vector<Run> runs;  // of three labels each
    std::vector<QString> keptAfter;
    QString serialAfter;  // the document's, in memory
  };
  const QString first = QStringLiteral("SN-000001");
  const QString fourth = QStringLiteral("SN-000004");
  const QString seventh = QStringLiteral("SN-000007");
  const Row rows[] = {
      {"0: accepted", {{true, {fourth}}}, {fourth}, fourth},
      {"1: not accepted", {{false, {fourth}}}, {}, first},
      {"2: accepted, then one not accepted", {{true, {fourth}}, {false, {seventh}}}, {fourth}, fourth},
      {"3: accepted twice", {{true, {fourth}}, {true, {seventh}}}, {seventh}, seventh},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingJobPrinter printer;
    light::LightWindow& shown = start(document, {.printer = &printer});
    for (std::size_t n = 0; n < row.runs.size(); ++n) {
      SCOPED_TRACE(n);
      const Run& run = row.runs[n];
      printer.refusesJob = !run.accepted;
      std::vector<QString> atHandOver;
      QString inMemoryAtHandOver;
      printer.atFinish = [&] {
        atHandOver = KeptSerials(document);
        inMemoryAtHandOver = SerialOf(shown.document());
      };
      const QString before = SerialOf(shown.document());
      shown.controls().txtCount->setText(QStringLiteral("3"));
      shown.startClicked();
      EXPECT_EQ(atHandOver, run.keptAtHandOver);
      EXPECT_EQ(inMemoryAtHandOver, before) << "the document moves on once the job is accepted";
    }
    EXPECT_EQ(KeptSerials(document), row.keptAfter);
    EXPECT_EQ(SerialOf(shown.document()), row.serialAfter);
    EXPECT_EQ(StoredSerial(document), first) << "the document's own file is not written";
    RemoveThisRunsRecoveryCopies();
    window.reset();
  }
}

}  // namespace
}  // namespace qlt::test
