#pragma once
// The date-format builder of the text dialog (framDateFrmat): buttons that append one date or
// time item to DateItems, a literal of up to four characters, a button that removes the last
// item, and the preview of the format with the present date and time.

#include <QGroupBox>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qlt {

class DateFormatFrame : public QGroupBox {
 public:
  explicit DateFormatFrame(QWidget* parent);

  void setCaptions(int16_t lang);

  // Handlers: a date or time button appends its DateItem code; cmdInsert the literal of
  // txtDateText; cmdBack removes the last item. Each refreshes the preview.
  void appendItem(int16_t code);
  void insertClicked();
  void backClicked();
  // txtDate := the items with the present date and time, between double quotes.
  void refreshPreview();

  QLineEdit* txtDate;
  QLineEdit* txtDateText;

 private:
  QGroupBox* framDate_;
  QGroupBox* framTime_;
  QGroupBox* framText_;
  QLabel* lblPreview_;
  QPushButton* cmdInsert_;
  QPushButton* cmdBack_;
};

}  // namespace qlt
