#pragma once
// A printer-model sink for tests: it keeps every control text with its font and page, in the
// order they were sent.

#include <vector>

#include "platform/printer_model_sink.h"

namespace qlt::test {

class RecordingModelSink : public PrinterModelSink {
 public:
  void controlText(const ControlText& text) override { texts.push_back(text); }

  std::vector<ControlText> texts;
};

}  // namespace qlt::test
