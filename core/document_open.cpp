#include "core/document_open.h"

#include <QFile>
#include <utility>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/document_file_host.h"
#include "core/document_file_info.h"
#include "core/document_file_reader.h"
#include "core/document_file_writer.h"
#include "core/document_folders.h"
#include "core/document_load_checks.h"
#include "core/document_load_hooks.h"
#include "core/document_printer.h"
#include "core/embedded_files.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/part_control_arrays.h"
#include "core/part_controls.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/path_parts.h"
#include "core/unsaved_changes.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/regular_file.h"

namespace qlt {

namespace {

// FileLoading is -1 from the start of a load to each of its ends, and the pointer is normal
// again at every end.
class LoadingScope {
 public:
  LoadingScope() { FileLoading = -1; }
  ~LoadingScope() {
    if (busy_) CurrentDocumentFileHost().setBusy(false);
    FileLoading = 0;
  }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

  void setBusy() {
    busy_ = true;
    CurrentDocumentFileHost().setBusy(true);
  }

 private:
  bool busy_ = false;
};

// The path the user chose, or nothing when the box was cancelled.
std::optional<QString> AskOpenPath() {
  FileDialogRequest request;
  request.filter = kDocumentFileFilter.toString();
  request.flags = kFileDialogHideReadOnly;
  request.fileName = DocumentOpenFolder();
  if (CustomDlgFlag != 1) request.fileName += QStringLiteral("*.qlt");
  std::optional<QString> answer = CurrentFileDialogs().showOpen(request);
  if (answer && answer->isEmpty()) answer.reset();
  return answer;
}

// The current document's changes are offered for saving first, or the loss of its parts
// confirmed (message 120). False when the user keeps it.
bool MayReplaceDocument(Document& doc) {
  if (DocumentChanged(doc)) return AskToSaveChanges(doc);
  return CountParts(doc.partList()) == 0 || ShowMessage(120, kButtonsOkCancel) == kAnswerOk;
}

// Nothing of a document that could not be read stays in it.
int16_t FailedRead(Document& doc) {
  ClearAllParts(doc);
  doc.path.clear();
  doc.file.reset();
  return -2;
}

}  // namespace

int16_t ReadDocumentFile(Document& into, QFile& file, const QString& path, const QString& title,
                         DocumentFileHost& host) {
  const std::optional<FileVersion> opened = OpenedFileVersion(file);
  into.path = path;
  into.title = title;
  host.setCaptionOf(into, title);

  ClearAllParts(into);

  DocumentContents contents;
  // The records are read into room for a whole document, which the document then takes as it
  // is: they are made once, and never move while parts are added.
  contents.parts.reserve(static_cast<std::size_t>(kMaxParts) + 1);
  if (ReadDocumentContents(file, contents) != 0) return FailedRead(into);
  const DocumentHeader& header = contents.header;
  into.fileInfo = MakeDocFileInfo(header.versionText, path);
  into.file = opened ? std::optional(DocFileRec{path, opened->identity()}) : std::nullopt;
  host.enableFileInfo();
  into.zoomRate = header.zoom;
  into.comment = header.comment;
  into.pageInfo = contents.page;

  CheckDocPrinter(into, host.newDocumentPrinter().deviceName);
  CheckDocPaper(into);
  ConvertOldBarcodeUnits(contents.parts, header.version, DocumentPrinterDpi(into));
  ShiftOldBarcodes(contents.parts, header.version, into.pageInfo.iDPI, DocumentPrinterDpi(into));
  if (!AdoptPartsTable(into, std::move(contents.parts))) return FailedRead(into);

  CheckTextPartsOnLoad(into);
  SetPartsOrder(into);
  if (PartControlArrays* controls = host.activeWindowControls()) {
    LoadImageControls(*controls, into);
    LoadOleControls(*controls, into);
  }
  host.setPrinterStatusOf(into);
  host.setPicSizeOf(into);
  ReadEmbeddedFiles(file, contents.embeddedOffset, into);
  const int16_t count = CountParts(into.partList());
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = into.part(n);
    // A dot-font text is sized from its dots when it is first drawn: in a document just read
    // none has been.
    if (part.iKind == PartKind::kText && part.iDotFont == 1) part.iRedraw = 1;
  }
  CurrentDocumentLoadHooks().updateLinkedPartsOf(into);
  MarkDocumentUnchanged(into);
  return 0;
}

int16_t OpenDocument(const QString& requestedPath, Document* current) {
  LoadingScope loading;
  DocumentFileHost& host = CurrentDocumentFileHost();

  // The document read replaces the current one while that one is open in a window; else it
  // gets a window of its own.
  const bool intoCurrent = current != nullptr && current->inUse == 1;
  QString path = requestedPath;
  QString title;
  const bool chosenInBox = path.isEmpty();
  if (chosenInBox) {
    const std::optional<QString> chosen = AskOpenPath();
    if (!chosen) return -10;
    path = *chosen;
    SplitPath(path, title, 6);
    if (intoCurrent && !MayReplaceDocument(*current)) return -10;
  } else {
    SplitPath(path, title, 2);
  }

  loading.setBusy();
  if (path.right(3).toUpper() != u"QLT") return -3;
  // A file that cannot be opened changes nothing: no window, name or caption.
  QFile file(path);
  if (!OpenRegularFile(file)) return -1;

  host.clearSelection();
  Document* into = intoCurrent ? current : host.openNewDocument();
  // No window was free for it: the host has said so.
  if (into == nullptr || into->inUse != 1) return -10;
  const int16_t result = ReadDocumentFile(*into, file, path, title, host);
  // The folder of a document chosen in the box is where the boxes start next.
  if (result == 0 && chosenInBox) RememberDocumentFolder(path);
  return result;
}

void ReportOpenResult(int16_t result) {
  switch (result) {
    case -1: ShowMessage(50, kButtonsOk); break;
    case -2: ShowMessage(51, kButtonsOk); break;
    case -3: ShowMessage(52, kButtonsOk); break;
    default: break;
  }
}

}  // namespace qlt
