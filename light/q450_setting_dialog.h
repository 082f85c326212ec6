#pragma once
// dlgQ450Setting: the print speed, print density and peel position of a document's
// page record, each row shown only when its value is sent to the printer; OK remembers the
// values sent as the defaults of new pages.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QSlider;

namespace qlt {
class Document;
}

namespace qlt::light {

class Q450SettingDialog : public QDialog {
 public:
  // Load: the captions in the language of LangFlag, the sliders from the page record of `doc`
  // (which outlives the dialog), and the rows whose send flag is on shown with their values.
  explicit Q450SettingDialog(Document& doc, QWidget* parent = nullptr);

  // OK: the three sliders into the page record (also those of hidden rows), the settings
  // Q450_Speed, Q450_Density and Q450_PeelPosi written for the rows whose flag is on, and the
  // dialog closed. Cancel closes it alone.
  void okClicked();

  // A row: caption, slider, value box and unit, in the order speed, density, peel position.
  struct Row {
    QLabel* caption;
    QSlider* slider;
    QLabel* value;
    QLabel* unit;
  };
  Row speed;
  Row density;
  Row peel;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  void showValue(const Row& row);

  Document& doc_;
};

}  // namespace qlt::light
