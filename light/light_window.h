#pragma once
// frmPrint as the main window of the print-only edition: the print window of the core with its
// menu bar shown (Ctrl+O and Ctrl+P, the desktop's keys, reach Open and Print), the document
// named on the command line or chosen through File > Open, the caption naming the edition and
// the document, help on F1, and the end of the program when the window closes (the document
// written back, the settings stored, the work folder removed).

#include <QFont>
#include <QString>
#include <memory>

#include "core/document.h"
#include "core/printer_setup.h"
#include "core/recovery_copies.h"
#include "platform/window_search.h"
#include "print/widgets/print_window.h"

class QStatusBar;

namespace qlt::light {

class DocumentDialogs;
class LightPrintWindowHost;

// "ORVANE KASTEL  Quillet Light Version 1.289"
QString VersionCaption();

// The edition's one document, made before the print window that works on it and gone after it.
struct LightDocumentHolder {
  Document ownDocument;
};

class LightWindow : private LightDocumentHolder, public PrintWindow {
 public:
  // `dialogs` names the folder remembered at the end; it stays the caller's.
  LightWindow(const DocumentDialogs& dialogs, PrintWindowSeams seams);
  ~LightWindow() override;

  // Load of the window, before it is shown: the menu band, the document of the command line
  // (taken unchanged) or a new page record, the caption, then the window's texts, start
  // offsets, printer and grid.
  void Load(const QString& commandLine);

  // PrintBarToolClick: what a click on a tool of barPrint does, by the tool's name; a name
  // without a command does nothing.
  void PrintBarToolClick(const QString& tool);

  // cmdCancel: the per-print data, the display mode and the start offsets stored, then the
  // window closed, which the user may still refuse.
  void cancelClicked() override;

  // A document is open while the page set-up button is enabled.
  bool documentOpen() const;

  // Reads the recovery copy into the window's document in place of the one shown, as the
  // document it keeps (its file's name and its title), and shows it. The result of the read
  // (light/light_document.h), told to the user when it failed.
  int16_t openRecovered(const RecoveryCopy& copy);

  // The printer the program started with, which a new page record takes (the print system's
  // default when none is set).
  void setNewDocumentPrinter(const PrinterSetup& printer) { newDocumentPrinter_ = printer; }
  PrinterSetup newDocumentPrinter() const;

  // The end without a question (light/light_end.h): the document written back and the settings
  // stored, with failures told on stderr; the program goes on.
  void commitUnasked();
  // As the program quits: commitUnasked, the work folder removed and the caption taken back;
  // nothing once the window's own end has run.
  void endUnasked();

 protected:
  // QueryUnload: every way of closing ends here.
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void showMenuBand();
  // The status line below the controls, where a print run's file is named.
  void showStatusLine();
  void openFromMenu();
  // miToolOption: the options dialog, whose OK also sets the window's and the menus' font by the
  // language chosen; the window's texts follow the language either way.
  void showOptions();
  // The interface language's font on the window, its menu bar and its menus.
  void useInterfaceFont();
  void focusGrid();
  // The window's grid, caption, printer and commands for the document just read.
  void showOpenedDocument();
  // The state of a window without a document, after a document could not be read.
  void showNoDocument();
  void setDocumentCaption(const QString& name);

  const DocumentDialogs& dialogs_;
  PrinterSetup newDocumentPrinter_;
  QStatusBar* status_;
  std::unique_ptr<LightPrintWindowHost> printedFiles_;
  PublishedCaption published_;
  bool shown_ = false;
  bool ended_ = false;
};

}  // namespace qlt::light
