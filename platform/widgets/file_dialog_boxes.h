#pragma once
// The open and save boxes the desktop programs install: Qt's own file dialog, modal over the
// active window, the same on every desktop.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/file_dialogs.h"

class QFileDialog;
class QWidget;

namespace qlt {

// The dialog the boxes show for a request ("dlgFileOpen" or "dlgFileSave"), before it is run.
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, bool save, QWidget* parent);

class FileDialogBoxes : public FileDialogs {
 public:
  std::optional<QString> showOpen(const FileDialogRequest& request) override;
  std::optional<QString> showSave(const FileDialogRequest& request) override;
};

// The dialog's name filters for a "description|pattern|..." filter: "Quillet File(*.qlt)|*.qlt"
// gives "Quillet File (*.qlt)", "Pictures|*.bmp;*.jpg" gives "Pictures (*.bmp *.jpg)"; "*.*"
// stands for every file.
QStringList NameFilters(const QString& filter);

}  // namespace qlt
