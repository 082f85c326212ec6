#pragma once
// One label document in memory: its parts, its page, where its file is, what its window shows
// of it, and what its dialogs remember for it. A Document is made once and never copied:
// windows, undo steps and print runs name it by its address. Who owns one and how it travels
// from file to canvas to page: docs/documents.md.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/document_edit.h"
#include "core/document_listener.h"
#include "core/page_info.h"
#include "core/paper_swap.h"
#include "core/printer_check_due.h"
#include "core/part_numbers.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"
#include "core/picture_store.h"
#include "platform/regular_file.h"

namespace qlt {

// Zoom percent (25 to 600) at which a document's window shows it; memory holds the parts at 100 %.
inline constexpr int16_t kDefaultZoom = 100;

// What the file-information box shows of a document.
struct DocFileInfoRec {
  QString sVersion;       // the version text of the file (a new document: the program's own)
  float fFileLength = 0;  // bytes
  QString sFileDateTime;  // empty for a document never read or written
  bool operator==(const DocFileInfoRec&) const = default;
};

// The file a document was last read from or written to: its name and which file stood under
// it, so that a Save by that name writes only while the name is still that file.
struct DocFileRec {
  QString path;
  FileIdentity file;
  bool operator==(const DocFileRec&) const = default;
};

class Document {
 public:
  Document() = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // Part n, 0 to 200 (200 is the blank record after a full document); a record the document
  // has not made reads blank. Another number throws std::out_of_range. Parts are changed only
  // through the edits below. Records never move once made: the room for a whole document is set
  // aside with the first (address space only, until the records are made).
  const PartsRec& part(int n) const {
    checkPart(n);
    return static_cast<std::size_t>(n) < records_.size() ? records_[static_cast<std::size_t>(n)] : BlankPartsRec;
  }

  // Every record the document holds (none for a document that never had a part).
  PartList partList() const { return {records_.data(), records_.size()}; }

  // Edits of the parts (core/document_edit.h). `edit` changes a copy of the parts; then the undo
  // steps are recorded as `undo` chooses, the records written, the list closed up behind removed
  // parts, the document marked changed, and its views told before and after.
  void editParts(UndoChoice undo, const std::function<void(PartsEditor&)>& edit);
  // Part n changed by `change`, or replaced by `record`: one part's edit.
  void editPart(int16_t n, UndoChoice undo, const std::function<void(PartsRec&)>& change);
  void replacePart(int16_t n, const PartsRec& record, UndoChoice undo);
  // What a read works out of the records it has just read (what an older file's values mean,
  // the drawing order, the linked parts' data), written in place before anyone is shown the
  // document: not an edit, so no step, no changed mark, nothing told.
  void settleRead(const std::function<void(PartsCopy)>& settle);
  // What part n keeps worked out from its own data (its symbol's and picture's cached data, its
  // redraw request) made again: not an edit, so no step, no changed mark, nothing told. Nothing
  // happens for a record the document does not hold.
  void refreshPart(int16_t n, const std::function<void(PartsRec&)>& refresh);

  // The document's parts were replaced or emptied without steps: its views forget the steps
  // they kept of it (DocumentListener::stepsVoided).
  void voidSteps();
  // Whether one of its views keeps undo steps of its edits (a window of the editor does).
  bool keepsSteps() const;

  // The highest part number whose record the document holds; -1 when it holds none.
  int upperBound() const { return static_cast<int>(records_.size()) - 1; }

  // Makes room for part numbers up to `upper` (at most 200) without changing the parts; throws
  // std::bad_alloc when memory runs out. After it, grow(upper) allocates nothing.
  void reserve(int upper);
  // Enlarges the list to part numbers 0 to `upper` with blank records, keeping the records it
  // holds. A smaller `upper` changes nothing.
  void grow(int upper);
  // The records (at most 200) become the document's parts, followed by one blank record; what
  // it held goes. Taken, not copied: records read with room for a whole document never move.
  // Throws std::bad_alloc, changing nothing, when the room for a whole document cannot be made.
  void adopt(PartRecords&& records);
  // Takes the records of `other` (a document just read) as they are, where they are; `other` is
  // left without parts.
  void takePartsOf(Document& other);

  // The decoded pictures of the image parts, by iImageNo.
  PictureStore pictures;

  // Its page, comment and file information, what the window shows of it, and where its file
  // is. Setting them marks nothing changed, since reading a file sets them too: the edits that
  // change them mark it themselves.

  // The page set-up: printer, paper, label cells and print checks (zero until the document is
  // given a page).
  const PageInfo& pageInfo() const { return pageInfo_; }
  void setPageInfo(const PageInfo& page) { pageInfo_ = page; }
  // The user's edit of the page set-up: `edit` changes a copy, which the document takes and is
  // marked changed by when it differs.
  void editPageInfo(const std::function<void(PageInfo&)>& edit);
  // The printer and paper its read took in place of those its file names, when it took any
  // (core/paper_swap.h); not written into its file.
  const std::optional<PaperSwap>& paperSwap() const { return paperSwap_; }
  void setPaperSwap(const std::optional<PaperSwap>& swap) { paperSwap_ = swap; }
  // The printer and paper checks its read left for when the print server answers, while they
  // wait (core/document_load_checks.h); not written into its file.
  const std::optional<PrinterCheckDue>& printerCheckDue() const { return printerCheckDue_; }
  void setPrinterCheckDue(const std::optional<PrinterCheckDue>& due) { printerCheckDue_ = due; }
  // The comment the file keeps with the document (the save box shows and takes it).
  const QString& comment() const { return comment_; }
  void setComment(const QString& comment) { comment_ = comment; }
  // What the file-information box shows of the file last read or written.
  const DocFileInfoRec& fileInfo() const { return fileInfo_; }
  void setFileInfo(const DocFileInfoRec& info) { fileInfo_ = info; }

  // The selection: -1 when part n is selected, 0 otherwise; a part number out of 0 to 199
  // throws std::out_of_range.
  const PartFlags& selectFlag() const { return selectFlag_; }
  void setSelectFlag(const PartFlags& flags) { selectFlag_ = flags; }
  bool isSelected(int n) const { return selectFlag_.at(static_cast<std::size_t>(n)) == -1; }
  // Every selection mark cleared, the views told first (they take the selection frames off).
  void clearSelection();
  void setSelected(int n, bool selected) { selectFlag_.at(static_cast<std::size_t>(n)) = selected ? -1 : 0; }

  // The zoom percent the window shows the document at, written in its file.
  int16_t zoomRate() const { return zoomRate_; }
  void setZoomRate(int16_t zoom) { zoomRate_ = zoom; }

  // The window caption: the file title, or "form" and the window number.
  const QString& title() const { return title_; }
  void setTitle(const QString& title) { title_ = title; }

  // The full path of the document file; empty for a document never saved.
  const QString& path() const { return path_; }
  void setPath(const QString& path) { path_ = path; }

  // The file the document was last read from or written to, when that is known.
  const std::optional<DocFileRec>& file() const { return file_; }
  void setFile(const std::optional<DocFileRec>& file) { file_ = file; }

  // A document read from a recovery copy stands for the document the copy was kept of: that
  // file's path and caption, holding what the file does not (marked changed, so that closing it
  // asks first).
  void standForRecovered(const QString& path, const QString& title);

  // Whether the document holds changes its file does not; set and cleared by
  // MarkDocumentChanged and MarkDocumentUnchanged (core/document_changes.h), which say so.
  bool isChanged() const { return changed_; }

  // Whoever shows the document hears of its changes (core/document_listener.h) while the
  // subscription lasts.
  DocumentSubscription subscribe(DocumentListener& listener) { return listeners_.subscribe(listener); }

 private:
  friend void MarkDocumentChanged(Document& doc);
  friend void MarkDocumentUnchanged(Document& doc);
  void setChanged(bool changed);
  // Closes the gaps among the first `count` records, moving the selection with the parts.
  void packParts(int16_t count);

  static void checkPart(int n) {
    if (!IsPartsTableNumber(n)) throw std::out_of_range("part number");
  }

  PartRecords records_;
  PageInfo pageInfo_;
  std::optional<PaperSwap> paperSwap_;
  std::optional<PrinterCheckDue> printerCheckDue_;
  QString comment_;
  DocFileInfoRec fileInfo_;
  bool changed_ = false;
  DocumentListeners listeners_;

  PartFlags selectFlag_{};
  int16_t zoomRate_ = kDefaultZoom;
  QString title_;
  QString path_;
  std::optional<DocFileRec> file_;
};

}  // namespace qlt
