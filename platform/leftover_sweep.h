#pragma once
// What a process that ended without tidying up (killed, crashed, its machine switched off) left
// behind: its work folder (work_folder.h) and the hidden file of a PDF job it had not finished
// (partial_file.h). The next start of a program or of the automation library removes them.
// Only what no living process marks as its own (live_owner.h) goes, only the user's own
// files, and no link is followed: a link in their place, or inside a work folder, is at most
// removed itself, never what it points to.

#include <QString>

namespace qlt {

// Removes the work folders of ended processes in `runtimeFolder` and the hidden files of their
// unfinished PDF jobs in `pdfFolder` (either may be empty: nothing is looked at there).
void SweepLeftovers(const QString& runtimeFolder, const QString& pdfFolder);

// The same in this user's runtime folder and the PDF printer's folder.
void SweepLeftoversOfEndedProcesses();

}  // namespace qlt
