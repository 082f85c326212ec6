#include "light/light_hosts.h"

#include <QLabel>

#include "core/document.h"
#include "core/globals.h"
#include "platform/mouse_pointer.h"
#include "print/print_run_texts.h"
#include "render/image_part_pictures.h"

namespace qlt::light {

void LightDocumentFileHost::setBusy(bool busy) { ShowBusy(busy); }

void LightDocumentFileHost::newDocument() { CurrentDocument().inUse = 1; }

LightPrintWindowHost::LightPrintWindowHost(QLabel& panel) : panel_(panel), previous_(SetPrintWindowHost(this)) {}

LightPrintWindowHost::~LightPrintWindowHost() { SetPrintWindowHost(previous_); }

void LightPrintWindowHost::showPrintedFile(const QString& path) {
  panel_.setText(path.isEmpty() ? QString() : PrintedFileText(path, LangFlag));
}

// The edition's one document is the current one.
void LightDocumentFileHost::loadImagePart(int16_t partNo) { LoadImageParts(CurrentDocument(), partNo, 0); }

void LightDocumentFileHost::rebuildImageBitmap(int16_t partNo) { RebuildImageBitmap(CurrentDocument(), partNo); }

}  // namespace qlt::light
