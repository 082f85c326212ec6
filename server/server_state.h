#pragma once
// What every object of the server shares besides the document in slot 0: whether a document is
// loaded, the path it was loaded from, the print offsets, the preview's first zoom entry and
// the settings the last job's printer adjusted.

#include <QString>
#include <cstdint>

namespace qlt::server {

// 1 after FileName loaded a document; 0 at start and after a failed FileName.
inline int16_t DocLoaded = 0;
// The FilePath of the last FileName that succeeded; empty at start and after a failed one.
inline QString LoadedFileName;
// The offsets of Position, in twips, added to the page's left and top for the length of a job.
inline int32_t PosLeft = 0;
inline int32_t PosTop = 0;
// The entry of the preview window's zoom list that it selects when it opens ("100%").
inline int16_t PreviewMagIndex = 11;
// The printer-model settings that the printer of the last job opened takes at other values than
// set, one line each, in the language of LangFlag; empty when it took them all as set.
inline QString AdjustedSettings;

// Everything above back to its start (tests).
void ResetServerState();

}  // namespace qlt::server
