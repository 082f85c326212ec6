#pragma once
// The end of the print-only edition, whatever closes its window: after the user confirms, the
// document is written back to its file, the language and the start flag are stored (the
// folder of the last document box too, when one was shown), and the work folder is removed.
// The same end runs without a question when the desktop session ends or the program is told to
// end by a signal (light/light_end.h).

#include <QString>

namespace qlt {
class Document;
}

namespace qlt::light {

// Message 119; Cancel answers false and changes nothing. OK runs EndProgram with its boxes and
// answers true.
bool QueryUnload(Document& doc, const QString& dialogFileName);

// Writes `doc` back and stores Language, Starting "0" and, when `dialogFileName` is not
// empty, Path as its folder. A document that cannot be written back is told with message 53
// when `askable`, else on stderr, where nobody is there to answer a box, and is kept as a
// recovery copy beside the settings (core/recovery_copies.h). Where nobody may be asked, the
// document is written back only while its name is still the file that was opened: no box ever
// asks where to save it.
void WriteBack(Document& doc, const QString& dialogFileName, bool askable);

// WriteBack, then the work folder emptied.
void EndProgram(Document& doc, const QString& dialogFileName, bool askable);

}  // namespace qlt::light
