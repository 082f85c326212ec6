#pragma once
// The options dialog (frmOption) of the editor: the language, which edition opens a label
// document double-clicked in the file manager, the kind of file dialog and the length unit.
// OK sets LangFlag, CustomDlgFlag and UnitFlag (written to the settings at shut-down) and
// writes the file association, but only when the user chose an edition in the dialog.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cstdint>

#include "dialogs/option_buttons.h"

namespace qlt {

class OptionDialog : public QDialog {
 public:
  // `programFolder` is the folder of the running programs, whose editions the association names.
  explicit OptionDialog(const QString& programFolder, QWidget* parent = nullptr);

  // Selects the options of the current flags and of the association.
  void Load();
  void SetCaptions(int16_t lang);
  void cmdOKClicked();

  QGroupBox* frmLangage = nullptr;
  QGroupBox* fmAssociation = nullptr;
  QGroupBox* fmDlg = nullptr;
  QGroupBox* fmUnit = nullptr;
  QLabel* lblAssociation = nullptr;
  OptionArray optLangage;
  OptionArray optDocument;
  OptionArray optDlg;
  OptionArray optUnit;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  QString programFolder_;
  bool editionChosen_ = false;
};

}  // namespace qlt
