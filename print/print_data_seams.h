#pragma once
// The two modal helpers the print-data grid opens: the control-code palette, whose buttons
// append an escape to the active data cell, and the multi-line data editor, which works on the
// exchange record MultiLineWork (content/print_data_handover.h).

#include <QString>
#include <cstdint>
#include <functional>

namespace qlt {

class Document;

class ControlCodePalette {
 public:
  virtual ~ControlCodePalette() = default;
  // Shows the palette modally and returns when it is closed. With iNo 1 every press of a code
  // button calls `pressed` with the button's caption ("NUL" to "US", "DEL").
  virtual void StartCtrlDisp(int16_t iNo, const std::function<void(const QString& codeName)>& pressed) = 0;
};

class MultiLineEditor {
 public:
  virtual ~MultiLineEditor() = default;
  // Shows the editor modally on MultiLineWork for a part of `doc`, which the editor checks the
  // typed data against; returns however it was closed.
  virtual void showModalOn(Document& doc) = 0;
};

// Until the programs install the real dialogs, and where no data is typed at print time: the
// buttons that open them do nothing.
class NoControlCodePalette : public ControlCodePalette {
 public:
  void StartCtrlDisp(int16_t, const std::function<void(const QString&)>&) override {}
};

class NoMultiLineEditor : public MultiLineEditor {
 public:
  void showModalOn(Document&) override {}
};

}  // namespace qlt
