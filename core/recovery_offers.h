#pragma once
// Which recovery copies (core/recovery_copies.h) are offered, and the question asked about each.
// A start offers the copies its own program kept; a document opened in either program is offered
// every copy kept for its file by either program, so that the numbers a print used before a crash
// of one program are offered to the other before it prints them again. A copy that a program
// still running holds (the other program printing the same file at the same time) is neither's
// to offer. Each copy is offered until the user answers for it.
//
// A copy's document file may have been written after the copy (by a later run of either program:
// the other edition's save, the print-only edition's write-back), and such a file may lack the
// numbers the copy kept, or hold others: the question then says that the file changed since, and
// saving the copy over it replaces those changes. The question names the serial numbers the copy
// goes on from, and those that discarding it prints again (the file's, up to the copy's), or
// saving it (the copy's, up to those a later run printed from the file), so that no printed
// number is printed twice without a word. It is the same in both programs, naming the
// program that ended unexpectedly.

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "core/recovery_copies.h"

namespace qlt {

// The copies `program` offers at its start, in the order they were written.
std::vector<RecoveryCopy> RecoveryCopiesToOffer(RecoveryProgram program);

// The copies kept for the document file at `path` by either program, in the order they were
// written: those that name the same file, however the path is spelt.
std::vector<RecoveryCopy> RecoveryCopiesOfFile(const QString& path);

// Whether the copy holds something its document's file does not: the file is missing, or was
// last written before the copy.
bool RecoveryCopyNewerThanFile(const RecoveryCopy& copy);

// Where a numbered part of a recovered copy stands against its document's file.
struct RecoveredNumber {
  // Which answer prints numbers again: Discard when the file's numbers are behind the copy's
  // (the crash's run printed them), Save when they are ahead (a later run printed from the
  // file); neither when the file holds the copy's number, or one no run of the part counts to.
  enum class Again : int8_t { kNone, kOnDiscard, kOnSave, kUncounted };
  QString kept;    // the number the copy goes on from
  QString filed;   // the number the file goes on from; empty when the file holds none for it
  Again again = Again::kNone;
  // The numbers that answer prints again, from the one behind up to the last before the other.
  QString firstAgain;
  QString lastAgain;
};

// The question about a recovered document, naming it, its program and the numbers it goes on
// from, saying so when its file was changed after the copy was kept (`fileChanged`), and naming
// the numbers an answer prints again, in `language` (0 Japanese, 1 English); and the words
// of its two buttons (Save, Discard).
QString RecoveredDocumentQuestion(const QString& title, RecoveryProgram program, bool fileChanged,
                                  std::span<const RecoveredNumber> numbers, int language);
QStringList RecoveredDocumentButtons(int language);

}  // namespace qlt
