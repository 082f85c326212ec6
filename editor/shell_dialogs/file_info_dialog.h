#pragma once
// The file-information box (dlgFileVer) of the current document: the format version of its
// file, its size and the time it was last written. Its texts are the same in both languages.

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/document.h"

namespace qlt {

// The version text without its first character, every "b" shown as "β" and trailing blanks
// dropped: "01.289" reads "1.289", "01.289b2" reads "1.289β2".
QString FileVersionLabel(const QString& versionText);

// Kilobytes to the nearest hundredth, halves up: 2560 bytes read "2.50KB", 6 bytes "0.01KB".
QString FileSizeLabel(float fileLength);

// "2004/05/13 15:23" from the stored "2004/05/13 15:23:07"; a text that is no such time is
// shown as it stands.
QString FileUpdateLabel(const QString& fileDateTime);

class FileInfoDialog : public QDialog {
 public:
  // Shows the information of `info`.
  explicit FileInfoDialog(const DocFileInfoRec& info, QWidget* parent = nullptr);

  QLabel* lblVersion = nullptr;
  QLabel* lblSize = nullptr;
  QLabel* lblUpdate = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdUpdate = nullptr;
};

}  // namespace qlt
