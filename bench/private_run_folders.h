#pragma once
// Settings, cache and runtime folders of the benchmark's own, in one temporary folder that
// goes with the object, so that a run neither reads nor writes the user's files. The PDF
// printer's folder lies in it too.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace qlt::bench {

class PrivateRunFolders {
 public:
  // Points XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_RUNTIME_DIR at fresh folders (mode 0700).
  // Make it before the application object.
  PrivateRunFolders();
  PrivateRunFolders(const PrivateRunFolders&) = delete;
  PrivateRunFolders& operator=(const PrivateRunFolders&) = delete;

  bool isValid() const { return valid_; }
  // Where the PDF printer writes; the caller stores it in the printer's settings.
  QString pdfFolder() const { return root_.path() + QStringLiteral("/pdf"); }
  // For files of the benchmark itself (the picture the label shows).
  QString scratchFolder() const { return root_.path() + QStringLiteral("/scratch"); }

 private:
  QTemporaryDir root_{QDir::tempPath() + QStringLiteral("/quillet-bench-XXXXXX")};
  bool valid_ = false;
};

}  // namespace qlt::bench
