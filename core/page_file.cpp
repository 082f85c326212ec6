#include "core/page_file.h"

#include <QFile>
#include <QSaveFile>

#include "core/globals.h"
#include "core/page_record_file.h"
#include "core/printer_object.h"
#include "core/printer_query.h"
#include "platform/file_dialogs.h"
#include "platform/regular_file.h"

namespace qlt {

namespace {

FileDialogRequest PageFileRequest() {
  FileDialogRequest request;
  request.filter = kPageFileFilter.toString();
  request.flags = kFileDialogHideReadOnly;
  return request;
}

}  // namespace

int16_t ReadPageFile(const QString& path, int slot) {
  PageInfo& target = PageInfos.at(slot);
  QFile file(path);
  if (!OpenRegularFile(file)) return -1;
  const std::optional<PageInfo> page = DecodePageLayoutB(file.read(kPageRecordBytes));
  if (!page) return -2;
  target = *page;
  return 0;
}

int16_t WritePageFile(const QString& path, int slot) {
  const QByteArray bytes = EncodePageLayoutB(PageInfos.at(slot));
  // Written beside the old file and renamed over it, so a failed save keeps the old one.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return -1;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return -2;
  }
  return file.commit() ? int16_t{0} : int16_t{-2};
}

int16_t LoadPageFile(int slot) {
  const std::optional<QString> path = CurrentFileDialogs().showOpen(PageFileRequest());
  if (!path) return -1;
  const int16_t result = ReadPageFile(*path, slot);
  if (result != 0) return result;
  SetPrinterPaper(PageInfos.at(slot).iPaperNo);
  Printer.orientation = PageInfos.at(slot).iOrientation;
  return 0;
}

int16_t SavePageFile(int slot) {
  const std::optional<QString> path = CurrentFileDialogs().showSave(PageFileRequest());
  if (!path) return -1;
  return WritePageFile(*path, slot);
}

}  // namespace qlt
