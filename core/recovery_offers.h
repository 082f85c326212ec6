#pragma once
// What a start offers of the recovery copies (core/recovery_copies.h): each program offers only
// its own copies, every one of them, until the user answers for it. A copy's document file may
// have been written after the copy (by a later run of either program: the other edition's save,
// the print-only edition's write-back), and such a file may lack the numbers the copy kept, or
// hold others: the question then says that the file changed since, and saving the copy over it
// replaces those changes, so that no copy holding printed numbers goes without a word. The
// question about a copy is the same in both programs, naming the program that ended
// unexpectedly.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/recovery_copies.h"

namespace qlt {

// The copies `program` offers at its start, in the order they were written.
std::vector<RecoveryCopy> RecoveryCopiesToOffer(RecoveryProgram program);

// Whether the copy holds something its document's file does not: the file is missing, or was
// last written before the copy.
bool RecoveryCopyNewerThanFile(const RecoveryCopy& copy);

// The question about a recovered document, naming it and its program, and saying so when its
// file was changed after the copy was kept (`fileChanged`), in `language` (0 Japanese, 1
// English); and the words of its two buttons (Save, Discard).
QString RecoveredDocumentQuestion(const QString& title, RecoveryProgram program, bool fileChanged, int language);
QStringList RecoveredDocumentButtons(int language);

// Asks that question about the copy in the current language, its file looked at as it is asked,
// with the Save and Discard buttons: kAnswerSave, kAnswerDiscard, or kAnswerNone for a box
// closed without an answer.
int16_t AskAboutRecoveredDocument(const RecoveryCopy& copy);

}  // namespace qlt
