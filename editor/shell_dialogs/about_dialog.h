#pragma once
// The About box (frmAbout) of both editions: the program's name, version and legal notices, and
// a button that starts the desktop's system-information tool.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdint>

namespace qlt {

// "Version 1.289": the major number as it is, the minor number with at least two digits.
QString AboutVersionText(int major, int minor);

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  // Starts the system-information tool, or shows message 106 when there is none or it cannot
  // be started; the box stays open either way.
  void StartSysInfo();

  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblDisclaimer = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdSysInfo = nullptr;

 private:
  void SetCaptions(int16_t lang);
};

}  // namespace qlt
