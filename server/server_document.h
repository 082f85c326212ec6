#pragma once
// The document of the process, which every Quillet object and its form, parts and print objects
// work on, and what the server keeps beside it: whether a document is loaded, the path it was
// loaded from, the print offsets, the preview's first zoom entry and the settings the last job's
// printer adjusted. A FileName through one object is what every other object sees and prints;
// the document stays when the objects are released, for the objects made later.

#include <QString>
#include <cstdint>

#include "core/document.h"

namespace qlt::server {

struct ServerDocument {
  Document document;
  // 1 after FileName loaded a document; 0 at start and after a failed FileName.
  int16_t docLoaded = 0;
  // The FilePath of the last FileName that succeeded; empty at start and after a failed one.
  QString loadedFileName;
  // The offsets of Position, in twips, added to the page's left and top for the length of a job.
  int32_t posLeft = 0;
  int32_t posTop = 0;
  // The entry of the preview window's zoom list that it selects when it opens ("100%").
  int16_t previewMagIndex = 11;
  // The printer-model settings that the printer of the last job opened takes at other values
  // than set, one line each, in the language of LangFlag; empty when it took them all as set.
  QString adjustedSettings;
};

// The process' document; it lives until the process ends (ResetGlobals, in tests, makes it anew).
ServerDocument& ProcessDocument();

}  // namespace qlt::server
