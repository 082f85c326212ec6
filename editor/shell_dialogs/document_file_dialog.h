#pragma once
// The custom open and save boxes (dlgRead, dlgWrite) that stand in for the standard file
// dialogs when the user chose them in the options (CustomDlgFlag = 1): a folder tree, the label
// documents of the chosen folder, and, for opening, a picture of the chosen document's label
// with its comment; for saving, the name and the document's comment.
//
// Each box reads the documents it previews into a document of its own, so that no open
// document, nor which of them is current, is touched while it is open.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <cstdint>

#include "core/document.h"

class QFileSystemModel;
class QLayout;

namespace qlt {

// The folder tree and the document list both boxes share.
class DocumentFileDialog : public QDialog {
 public:
  // The chosen folder as a path; empty when none is chosen.
  QString selectedFolder() const;
  // Chooses `folder` in the tree and lists its documents.
  void selectFolder(const QString& folder);
  // The text of the selected document entry; empty when none is selected.
  QString selectedEntry() const;

  QTreeView* FolderTreeview1 = nullptr;
  QListWidget* List1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

  // The path: on entry the start folder, on exit the chosen document or empty.
  QString path;

 protected:
  explicit DocumentFileDialog(QWidget* parent);
  // Loading steps 3 and 4: the tree and the list follow the start folder when there is one.
  void showStartFolder();
  // The tree on the left, `column` beside it with `beside` (when given) on its right, and the
  // buttons under them.
  void layOut(QLayout* column, QWidget* beside);
  virtual void AcceptFile() = 0;
  virtual void List1Clicked() = 0;
  void reject() override;

 private:
  void folderChanged();
  QFileSystemModel* folders_ = nullptr;
};

class FileReadDialog : public DocumentFileDialog {
 public:
  explicit FileReadDialog(QWidget* parent = nullptr);

  // Shows the box modally with `sFilePath` as the start folder (empty: none) and leaves in it
  // the chosen document's full path, or the empty text when the user cancelled.
  static void StartCustum(QString& sFilePath);

  void Load();
  void SetCaptions(int16_t lang);
  void List1Clicked() override;
  void AcceptFile() override;

  // The percent of the last preview; 0 before any.
  int16_t previewPercent() const { return percent_; }
  bool busy() const { return busy_ != 0; }
  // The document the last preview was read into.
  const Document& preview() const { return preview_; }

  QLabel* Picture1 = nullptr;
  QLabel* lblComment = nullptr;

 private:
  Document preview_;
  QString lastPreviewed_;
  int16_t busy_ = 0;
  int16_t percent_ = 0;
};

class FileWriteDialog : public DocumentFileDialog {
 public:
  // The box for saving `saved`, which outlives it.
  explicit FileWriteDialog(Document& saved, QWidget* parent = nullptr);

  // As FileReadDialog::StartCustum for saving `saved`; OK also stores the edited comment as the
  // document's comment.
  static void StartCustum(QString& sFilePath, Document& saved);

  // Takes the saved document's name and comment.
  void Load();
  void SetCaptions(int16_t lang);
  void List1Clicked() override;
  void AcceptFile() override;

  // The document being saved.
  Document& savedDocument() const { return saved_; }
  // The document the last chosen entry was read into.
  const Document& preview() const { return preview_; }

  QLabel* Label1 = nullptr;
  QLineEdit* txtFile = nullptr;
  QLineEdit* txtComment = nullptr;

 private:
  Document& saved_;
  Document preview_;
};

}  // namespace qlt
