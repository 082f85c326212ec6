#pragma once
// What a start offers of the recovery copies (core/recovery_copies.h): each program offers only
// its own copies, and only while a copy is newer than the file of its document, so that numbers
// written into that file since the copy was kept (by a later run of either program) are never
// taken back by an older copy. A copy of the program's own that its file has overtaken holds
// nothing the file lacks: it goes. The question about a copy is the same in both programs,
// naming the program that ended unexpectedly.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/recovery_copies.h"

namespace qlt {

// The copies `program` offers at its start, in the order they were written; its own copies that
// their document's file has overtaken are removed.
std::vector<RecoveryCopy> RecoveryCopiesToOffer(RecoveryProgram program);

// Whether the copy holds something its document's file does not: the file is missing, or was
// last written before the copy.
bool RecoveryCopyNewerThanFile(const RecoveryCopy& copy);

// The question about a recovered document, naming it and its program, in `language` (0
// Japanese, 1 English), and the words of its two buttons (Save, Discard).
QString RecoveredDocumentQuestion(const QString& title, RecoveryProgram program, int language);
QStringList RecoveredDocumentButtons(int language);

// Asks that question about the copy in the current language, with the Save and Discard
// buttons: kAnswerSave, kAnswerDiscard, or kAnswerNone for a box closed without an answer.
int16_t AskAboutRecoveredDocument(const RecoveryCopy& copy);

}  // namespace qlt
