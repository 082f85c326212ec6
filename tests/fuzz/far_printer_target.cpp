// What a printer a queue forwards to answers when asked for its attributes, read as the program
// reads it: whatever the answer holds (any number of media, any database, any resolution), what
// is taken stays within bounds and is found in time linear in the answer, and what the answer
// nests never runs the parse out of stack.

#include <cups/ipp.h>

#include <QByteArray>

#include "platform/cups_far_printer.h"
#include "platform/ipp_answer_bounds.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace qlt::fuzz {

void FarPrinterAnswerTarget(QByteArrayView bytes) {
  const FuzzRun run;
  // Parsed as the program parses every answer a print server or printer sends.
  ipp_t* response = ParseIppAnswer(bytes.toByteArray());
  if (response != nullptr) {
    const FarPrinter printer = DescribeFarPrinter(response, QStringLiteral("ipp://fuzz.example/ipp/print"));
    (void)printer;
  }
  ippDelete(response);
}

}  // namespace qlt::fuzz
