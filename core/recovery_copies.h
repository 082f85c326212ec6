#pragma once
// Changed documents kept when the editor ends where nobody can be asked (SIGTERM, SIGHUP, the
// end of a desktop session that may not ask): each open document that holds changes, serial
// numbers moved on by a print included, is written whole as a recovery copy into a private
// folder beside the settings, never over its own file, with the path and the title it had. The
// next start of the same program offers the copies, and so does an open of the copy's file in
// either program (core/recovery_offers.h), but never while the run that wrote a copy still goes:
// each copy's note stays marked in use by that run (platform/live_owner.h) until the copy goes or
// the run ends, however it ends. An end at which the user answered for every document removes the
// copies written in that run. The print-only edition keeps its document there too after a print
// and when it cannot write it back where nobody can be asked, and so does a save that could not
// write a shared document.
//
// Copies are named "document-<n>.qlt", n a number from 1 without leading zeros, each beside its
// note "document-<n>.json", which names the document's file, its title and the program that
// wrote the copy; files named otherwise are neither offered nor counted.
//
// The folder is used only as the runtime folder is (platform/owned_folder.h): a folder of this
// user, mode 0700, that no other user can rename or replace, nor any folder above it, checked
// through its descriptor. Settings named by another user's environment (`su` without `-`,
// `sudo -E`) lie in that user's folders: nothing is written there, and nothing found there is
// offered. Copies and their notes are made exclusively under temporary names and renamed into
// place; only this user's own regular files are read back.

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qlt {

class Document;

// The program a copy belongs to: the one whose next start offers it.
enum class RecoveryProgram : int8_t { kEditor, kLight };

struct RecoveryCopy {
  QString copyPath;      // the copy itself, a complete document file
  QString documentPath;  // the file the document was read from or saved to; empty for a new one
  QString title;         // the document's title
  // A note that names no program was written before notes named one, by the editor.
  RecoveryProgram program = RecoveryProgram::kEditor;
};

// The folder of the copies: "recovery" beside the settings file; empty when there is none.
QString RecoveryFolder();

// Writes a copy of every open document of the editor that holds changes, in place of the copies written
// earlier in this run, which go once the new ones are written (a copy kept after a print stays
// for a document that could not be written anew). The folder is made (mode 0700) when missing.
// The number of documents that could not be kept (each also told on stderr).
int WriteRecoveryCopies(std::span<Document* const> documents);

// Writes a copy of the document, changed or not, as one of this run's copies of `program`,
// beside those there. The copy, or nothing when it could not be kept (told on stderr).
std::optional<RecoveryCopy> WriteRecoveryCopy(const Document& doc, RecoveryProgram program);

// A print run's job that moves the document's serial numbers on is about to be handed over, and
// the document holds the numbers as they will be: the whole document is written at once as one
// of this run's copies, synced to the disk, in place of the copy kept for it after an earlier
// print, so that neither a crash nor a power cut once the printer has the job loses the numbers
// its labels use; the next start offers it. Saving, reopening or closing the document takes the
// copy back (ForgetPrintedDocument); so does the end of a run that answered for every document.
// False (told on stderr) when it could not be kept; the copy kept before stays then.
bool KeepPrintedDocument(const Document& doc, RecoveryProgram program);

// The job the document's copy was just kept for (KeepPrintedDocument) was not accepted, and the
// document holds its numbers as they were: the copy goes. Where it took the place of a copy kept
// after an earlier print, the document is kept anew as it is now, with the numbers that print
// left (should that fail, the copy stays: numbers skipped are never printed twice).
void TakeBackPrintedDocument(const Document& doc);

// The document's file holds what its copy kept after a print, or the document is gone: the copy
// goes. Nothing when none is kept for it.
void ForgetPrintedDocument(const Document& doc);

// The copies in the folder, in the order they were written: this user's own regular files. A
// copy whose note cannot be read is named by its file.
std::vector<RecoveryCopy> RecoveryCopies();

// Whether a program still running holds the copy: one of its run's copies, which no start or
// open may take for what a run that ended left. Each copy's note stays open and marked in use
// by the run that wrote it until the copy goes or the run ends, however it ends.
bool RecoveryCopyInUse(const RecoveryCopy& copy);

// Whether the copy is still one the folder may offer, looked at again just before it is opened.
bool RecoveryCopyUsable(const RecoveryCopy& copy);

// Removes the copy and what names it; a copy of this run is this run's no more.
void RemoveRecoveryCopy(const RecoveryCopy& copy);

// Removes the copies written in this run.
void RemoveThisRunsRecoveryCopies();

// What a sudden end of the run does to its copies: they stay in the folder, no longer in use,
// for a later start or open to offer. For tests, which play several runs in one process.
void LeaveThisRunsRecoveryCopies();

// Removes the copies written in this run but `kept`, which supersedes them.
void RemoveThisRunsRecoveryCopiesBut(const RecoveryCopy& kept);

}  // namespace qlt
