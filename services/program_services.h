#pragma once
// Every replaceable service of the system in one set, and the one routine that installs them.
// Each program (Quillet, QuilletLight, QltServer, the tests, the benchmarks) fills a
// ProgramServices with the services it provides and calls InstallServices once at start-up,
// after its QApplication exists and before it opens a document:
//
//   WindowlessServices windowless;   // or the program's own objects; they live as long as it runs
//   EditorMessageBoxes boxes;
//   EditorDocumentFileHost fileHost;
//   ...
//   ProgramServices services = windowless.set();
//   services.messages = &boxes;
//   services.documentFileHost = &fileHost;
//   ...
//   InstallServices(services);
//
// or, listing everything: InstallServices({.messages = &boxes, .fileDialogs = &dialogs, ...}).
//
// A member left null keeps its seam on the built-in default: no message boxes, file dialogs
// that cancel, the machine's printers, Qt's text engine, hosts and windows that show nothing,
// modal dialogs executed, the control-code palette dialog and the multi-line editor dialog, the
// machine's scanners (SANE).
// In a debug build the first use of a seam still on its default says so once on stderr
// (qWarning), so a program that forgot a service hears of it; a program that wants one of the
// do-nothing services installs it on purpose.
// The caller keeps ownership: every object must outlive its use.

#include "dialogs/control_code_dialog.h"
#include "dialogs/document_window.h"
#include "dialogs/modal_runner.h"
#include "dialogs/multi_line_dialog.h"
#include "dialogs/nested_dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/installed_print_system.h"
#include "platform/message_box.h"
#include "platform/print_system.h"
#include "platform/qt_text_engine.h"
#include "platform/scanner/sane_scanner.h"
#include "platform/scanner/scanner.h"
#include "platform/text_engine.h"
#include "print/page_setup_host.h"
#include "print/print_data_seams.h"
#include "print/print_window_host.h"
#include "render/document_file_host.h"

namespace qlt {

struct ProgramServices {
  MessageSink* messages = nullptr;                   // every message box (platform/message_box.h)
  FileDialogs* fileDialogs = nullptr;                // the open and save boxes
  PrintSystem* printSystem = nullptr;                // the printers (platform/print_system.h)
  TextEngine* textEngine = nullptr;                  // measuring and drawing text
  DocumentFileHost* documentFileHost = nullptr;      // the windows around opening and saving
  PageSetupHost* pageSetupHost = nullptr;            // the document window after page set-up
  PrintWindowHost* printWindowHost = nullptr;        // the document window after a print run
  ModalRunner* modalRunner = nullptr;                // runs every modal part dialog
  MultiLineEditor* multiLineEditor = nullptr;        // the multi-line data editor of the dialogs
  ControlCodePalette* controlCodePalette = nullptr;  // the control-code palette of the dialogs
  DocumentWindow* activeDocumentWindow = nullptr;    // the window the part dialogs draw on
  Scanner* scanner = nullptr;                        // the scanners (platform/scanner/scanner.h)

  bool operator==(const ProgramServices&) const = default;
};

// Installs every member of the set (a null one restores that seam's default) and returns the
// set it replaces, so that a caller can put it back.
ProgramServices InstallServices(const ProgramServices& services);

// The services of a program without windows (QltServer, the benchmarks; the base of the tests'
// set): no message boxes (each answers 0), file dialogs that cancel, the machine's printers,
// Qt's text engine, hosts and document windows that show nothing, modal dialogs executed, the control-code palette and multi-line editor dialogs, the
// machine's scanners.
class WindowlessServices {
 public:
  WindowlessServices() = default;
  WindowlessServices(const WindowlessServices&) = delete;
  WindowlessServices& operator=(const WindowlessServices&) = delete;

  // The whole set, pointing at the objects held here.
  ProgramServices set();

 private:
  SilentMessageSink messages_;
  CancellingFileDialogs fileDialogs_;
  InstalledPrintSystem printSystem_;
  QtTextEngine textEngine_;
  NullDocumentFileHost documentFileHost_;
  NullPageSetupHost pageSetupHost_;
  NullPrintWindowHost printWindowHost_;
  ExecutingModalRunner modalRunner_;
  MultiLineEditorDialog multiLineEditor_;
  ControlCodePaletteDialog controlCodePalette_;
  NoDocumentWindow activeDocumentWindow_;
  SaneScanner scanner_;
};

}  // namespace qlt
