#pragma once
// Changed documents kept when the editor ends where nobody can be asked (SIGTERM, SIGHUP, the
// end of a desktop session that may not ask): each open document that holds changes, serial
// numbers moved on by a print included, is written whole as a recovery copy into a private
// folder beside the settings, never over its own file, with the path and the title it had. The
// next start offers the copies; an end at which the user answered for every document removes
// the copies written in that run.

#include <QString>
#include <vector>

namespace qlt {

struct RecoveryCopy {
  QString copyPath;      // the copy itself, a complete document file
  QString documentPath;  // the file the document was read from or saved to; empty for a new one
  QString title;         // the document's title
};

// The folder of the copies: "recovery" beside the settings file.
QString RecoveryFolder();

// Writes a copy of every open document that holds changes, in place of the copies written
// earlier in this run. The folder is made (mode 0700) when missing. The number of documents that
// could not be kept (each also told on stderr).
int WriteRecoveryCopies();

// The copies in the folder, in the order they were written.
std::vector<RecoveryCopy> RecoveryCopies();

// Removes the copy and what names it.
void RemoveRecoveryCopy(const RecoveryCopy& copy);

// Removes the copies written in this run.
void RemoveThisRunsRecoveryCopies();

}  // namespace qlt
