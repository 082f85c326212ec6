/*
 * The edition's file and print hosts: the busy pointer and a borrowed printer for document reads,
 * and the printed file's name on the status panel.
 */
#include "light/light_hosts.h"

#include <QLabel>

#include "core/document.h"
#include "core/globals.h"
#include "core/recovery_copies.h"
#include "light/light_window.h"
#include "platform/mouse_pointer.h"
#include "print/print_run_texts.h"
#include "render/image_part_pictures.h"

namespace qlt::light {

void LightDocumentFileHost::setBusy(bool busy) { ShowBusy(busy); }

void LightDocumentFileHost::followWindow(LightWindow* window) { window_ = window; }

PrinterSetup LightDocumentFileHost::newDocumentPrinter() {
  // QPointer nulls itself when the window is destroyed, so reads then use the base host's printer.
  return !window_.isNull() ? window_->newDocumentPrinter() : DocumentFileHost::newDocumentPrinter();
}


LightPrintWindowHost::LightPrintWindowHost(QLabel& panel) : panel_(panel), previous_(SetPrintWindowHost(this)) {}

// Puts back the host found at construction, so overlapping hosts must end in reverse order.
LightPrintWindowHost::~LightPrintWindowHost() { SetPrintWindowHost(previous_); }

bool LightPrintWindowHost::keepMovedNumbers(const Document& doc) {
  return KeepPrintedDocument(doc, RecoveryProgram::kLight);
}

void LightPrintWindowHost::takeBackMovedNumbers(const Document& doc) { TakeBackPrintedDocument(doc); }

void LightPrintWindowHost::showPrintedFile(const QString& path) {
  panel_.setText(path.isEmpty() ? QString() : PrintedFileText(path, LangFlag));
}

}  // namespace qlt::light
