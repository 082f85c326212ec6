#pragma once
// The prompt for the name of a variable part pasted from the internal clipboard (dlgInput): it
// offers the part's name and takes a name that no part of the document pasted into has.

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qlt {

class Document;
struct PartsRec;

class VariableNamePrompt : public QDialog {
 public:
  explicit VariableNamePrompt(QWidget* parent = nullptr);

  // The load step for the clipboard's part `pasted`, pasted into `doc`.
  void Load(const Document& doc, const PartsRec& pasted);
  void SetCaptions(int16_t lang);
  void okClicked();
  void cancelClicked();

  int16_t Cancelled = 0;
  QString NewName;
  QLabel* Label1;
  QLineEdit* txtComment;
  QPushButton* OKButton;
  QPushButton* cmdCancel;

 protected:
  // Escape cancels; the window has no close box.
  void reject() override;

 private:
  const Document* doc_ = nullptr;
};

// Asks a name for the clipboard's part `pasted`, pasted into `doc`, modally: 0 with the accepted
// name in sRetData, -1 when the user cancelled (sRetData then empty).
int16_t StartVariableNamePrompt(const Document& doc, const PartsRec& pasted, QString& sRetData);

}  // namespace qlt
