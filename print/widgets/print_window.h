#pragma once
// The print window (frmPrint) of a document: the per-print data grid, the count in
// pages or labels, the start offsets, the printer and paper in use, and the buttons to the
// page set-up, the preview, the printer's queue, printing and closing. It hosts the print run
// of its start button.
//
// The window cannot be closed while a print run is in progress: the run works on the window
// until its last page.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/paper_swap.h"
#include "print/print_data_seams.h"
#include "print/print_job.h"
#include "print/widgets/print_window_controls.h"

namespace qlt {

class Document;
class JobPrinter;
class PrintDataGrid;

// The modal helpers the window hands on to its grid and run; a null one is replaced by one
// that does nothing (the palette and the editor) or by the installed printer.
struct PrintWindowSeams {
  ControlCodePalette* palette = nullptr;
  MultiLineEditor* editor = nullptr;
  JobPrinter* printer = nullptr;
};

class PrintWindow : public QDialog, public PrintRunObserver {
  // The program's ends find its print windows by their class among the main window's children.
  Q_OBJECT

 public:
  // The window of `doc`, which stays the caller's and outlives the window.
  explicit PrintWindow(Document& doc, QWidget* parent = nullptr, PrintWindowSeams seams = {});
  ~PrintWindow() override;

  // The document the window prints.
  Document& document() const { return doc_; }

  // The load sequence, run before the window is shown: the print commands enabled, the parts'
  // texts refreshed, then FillWindow.
  void Load();
  // The captions, the start offsets, the printer and paper, the grid's title and rows.
  void FillWindow();

  void SetPrintTexts(int16_t langFlag);
  // The printer and paper, and the paper a read took in place of the document's while it is in
  // force: in the title, as the paper's tooltip and as a line above the grid.
  void ShowPrinterInfo();
  void EnablePrintWindow(int16_t flag);
  void EnablePrintCommands(int16_t flag);

  // Button handlers, also what a click on each does.
  void startClicked();
  void stopClicked();
  // The run under way in the window, if any, stopped after its page, as the ends of the
  // program from outside stop it: whether its numbers are still to be settled.
  bool stopRun();
  // The print-only edition, whose main window this is, closes the program instead.
  virtual void cancelClicked();
  void pageClicked();
  void previewClicked();
  void jobClicked();

  const PrintWindowControls& controls() const { return c_; }
  PrintDataGrid& grid() { return *grid_; }
  int16_t previewOpen() const { return PreviewOpen_; }
  bool printing() const { return printing_; }

  // The nested modal windows, opened in one place each so that they can be replaced: the
  // preview with its label count (0: the whole first page), and the page set-up of the
  // window's document.
  std::function<void(int32_t printCount)> showPreview;
  std::function<void(Document& doc)> showPageSetup;

  // What a press of the start button asks for: the count, pages or labels, the start offsets.
  PrintRunRequest runRequest() const;
  QString countText() const;
  bool countsPages() const;

  // What the print run reports to the window: the printing state entered (progress bar and
  // stop button shown, the bar's maximum, "0" sent, focus to the stop button, the window
  // disabled), each page begun (progress bar value and lblSendCnt), the printing state left
  // (progress bar and stop button hidden, the window enabled, focus to the start button, the
  // control-code and multi-line buttons disabled), the document window's parts repainted, and
  // whether the window was closed during the run, which then ends after its page. A failed run
  // sent no page, and lblSendCnt says so; an accepted run's file is reported to the editor.
  void runStarted(int32_t pageCount) override;
  void pageBegun(int32_t page) override;
  void runEnded() override;
  void runFailed(const QString& description) override;
  void runPrinted(const QString& destination) override;
  bool numbersAboutToMove(const Document& doc) override;
  void numbersNotMoved(const Document& doc) override;
  bool stopRequested() const override { return closed_; }
  void runUnderWay(PrintJobRun* run) override { run_ = run; }

 protected:
  // Every way of closing (Cancel, the close box, Esc) ends here; during a run it is refused.
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What ShowPrinterInfo shows of the document: its printer, its paper and its swap.
  struct PrinterShown {
    QString printer;
    int16_t paperNo = 0;
    std::optional<PaperSwap> swap;
    bool operator==(const PrinterShown&) const = default;
  };
  static PrinterShown PrinterShownOf(const Document& doc);
  void showPrinterInfoIfMoved(const PrinterShown& before);
  // The line above the grid with `text`, the grid below it; none, and the grid in its whole place,
  // for an empty text.
  void showPaperSwapLine(const QString& text);
  void connectHandlers();
  void countLeft();

  Document& doc_;
  std::unique_ptr<ControlCodePalette> ownPalette_;
  std::unique_ptr<MultiLineEditor> ownEditor_;
  std::unique_ptr<JobPrinter> ownPrinter_;
  JobPrinter* printer_;
  std::unique_ptr<PrintDataGrid> grid_;
  PrintWindowControls c_;

  int16_t PreviewOpen_ = 0;
  bool printing_ = false;
  bool closed_ = false;
  PrintJobRun* run_ = nullptr;  // the run of the start button, while it runs
};

}  // namespace qlt
