#pragma once
// The help on entering the data of a GS1 DataBar symbol with a composite component
// (dlgRSSHelp): the linear data, a vertical bar, then the 2D data, with two worked examples.
// It takes no input and changes nothing.

#include <QDialog>
#include <cstdint>

namespace qlt {

class CompositeHelpDialog : public QDialog {
 public:
  explicit CompositeHelpDialog(QWidget* parent = nullptr);

  // Sets the captions of the language (LangFlag).
  void Load();
  void SetCaptions(int16_t lang);
};

}  // namespace qlt
