#pragma once
// A label that shows a part's colour as the colour of its text, on white. A negative value is a
// system colour: the label then shows the window's own text colour and the dialogs never store
// it, so a part keeps its colour until one is picked.

#include <QLabel>
#include <cstdint>

namespace qlt {

// The colour a label starts with: the system's window text colour.
inline constexpr int32_t kSystemTextColour = static_cast<int32_t>(0x80000012U);

class ColourLabel : public QLabel {
 public:
  ColourLabel(const QString& name, QWidget* parent);

  // 0x00BBGGRR, or negative for a system colour.
  int32_t foreColour() const { return foreColour_; }
  void setForeColour(int32_t colour);

 private:
  int32_t foreColour_ = kSystemTextColour;
};

}  // namespace qlt
