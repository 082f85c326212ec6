#pragma once
// The colour chooser of the part dialogs: a small button (a picture box, Picture1 unless named
// otherwise) that opens the 40 colours of ColorPalette (the colour bar, barColor unless named
// otherwise); picking colour tool n (1 to 40) reports n.

#include <QToolButton>
#include <functional>

namespace qlt {

class ColourPicker : public QToolButton {
 public:
  explicit ColourPicker(QWidget* parent, const QString& name = QStringLiteral("Picture1"),
                        const QString& barName = QStringLiteral("barColor"));

  // Runs with the number (1 to 40) of the picked tool.
  std::function<void(int)> onPicked;

  // What picking tool n does.
  void pick(int tool);
};

}  // namespace qlt
