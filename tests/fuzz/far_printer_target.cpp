// What a printer a queue forwards to answers when asked for its attributes, read as the program
// reads it: whatever the answer holds (any number of media, any database, any resolution), what
// is taken stays within bounds and is found in time linear in the answer.

#include <cups/ipp.h>

#include <QByteArray>
#include <cstring>

#include "platform/cups_far_printer.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace qlt::fuzz {

namespace {

struct Reading {
  QByteArrayView bytes;
  qsizetype at = 0;
};

// Reads the answer's bytes, as ippReadIO asks.
ssize_t ReadAnswer(void* context, ipp_uchar_t* buffer, size_t length) {
  auto* reading = static_cast<Reading*>(context);
  const qsizetype left = reading->bytes.size() - reading->at;
  const qsizetype taken = std::min<qsizetype>(left, static_cast<qsizetype>(length));
  std::memcpy(buffer, reading->bytes.data() + reading->at, static_cast<size_t>(taken));
  reading->at += taken;
  return taken;
}

}  // namespace

void FarPrinterAnswerTarget(QByteArrayView bytes) {
  const FuzzRun run;
  Reading reading{bytes};
  ipp_t* response = ippNew();
  if (ippReadIO(&reading, &ReadAnswer, 1, nullptr, response) == IPP_STATE_DATA) {
    const FarPrinter printer = DescribeFarPrinter(response, QStringLiteral("ipp://fuzz.example/ipp/print"));
    (void)printer;
  }
  ippDelete(response);
}

}  // namespace qlt::fuzz
