#include "platform/widgets/file_dialog_boxes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "platform/file_name_extension.h"

namespace qlt {

namespace {

// The save box of a kind of file with an extension: the name typed is completed before the box
// takes it, so that its question about replacing a file is asked of the file the save writes.
class CompletingFileDialog : public QFileDialog {
 public:
  CompletingFileDialog(QWidget* parent, QString extension) : QFileDialog(parent), extension_(std::move(extension)) {}

 protected:
  void accept() override {
    const QStringList typed = selectedFiles();
    if (acceptMode() == AcceptSave && typed.size() == 1 && !QFileInfo(typed.first()).isDir()) {
      const QString completed = CompletedFileName(typed.first(), extension_);
      if (completed != typed.first()) showName(completed);
    }
    QFileDialog::accept();
  }

 private:
  // The name box shows the completed name, which the box then takes as typed. selectFile leaves
  // alone the box the user is typing in, as it is when Enter accepts.
  void showName(const QString& path) {
    const QFileInfo file(path);
    if (directory().absolutePath() != file.absolutePath()) setDirectory(file.absolutePath());
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name != nullptr) {
      name->setText(file.fileName());
    } else {
      selectFile(path);
    }
  }

  QString extension_;
};

std::optional<QString> Run(const FileDialogRequest& request, bool save) {
  const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(request, save, QApplication::activeWindow());
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().first();
}

}  // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, bool save, QWidget* parent) {
  std::unique_ptr<QFileDialog> dialog;
  if (save && !request.extension.isEmpty()) {
    dialog = std::make_unique<CompletingFileDialog>(parent, request.extension);
  } else {
    dialog = std::make_unique<QFileDialog>(parent);
  }
  dialog->setObjectName(save ? QStringLiteral("dlgFileSave") : QStringLiteral("dlgFileOpen"));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setNameFilters(NameFilters(request.filter));
  // The start name may carry a folder and, for opening, a pattern that the filter already gives.
  const QString start = QDir::fromNativeSeparators(request.fileName);
  const QFileInfo info(start);
  if (start.contains(QLatin1Char('/')) && info.dir().exists()) dialog->setDirectory(info.dir());
  const QString name = info.fileName();
  if (!name.isEmpty() && !name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
    dialog->selectFile(name);
  }
  return dialog;
}

QStringList NameFilters(const QString& filter) {
  const QStringList pieces = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
    QStringList patterns = pieces[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == u"*.*") pattern = QStringLiteral("*");
    }
    // The dialog reads the patterns from the description's last brackets, so they are written
    // there in its own notation, in place of any the description already shows.
    QString description = pieces[i].trimmed();
    if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('('))) {
      description = description.left(description.lastIndexOf(QLatin1Char('('))).trimmed();
    }
    filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

std::optional<QString> FileDialogBoxes::showOpen(const FileDialogRequest& request) {
  return Run(request, false);
}

std::optional<QString> FileDialogBoxes::showSave(const FileDialogRequest& request) {
  return Run(request, true);
}

}  // namespace qlt
