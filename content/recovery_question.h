#pragma once
// The question asked about a recovery copy (core/recovery_offers.h), with the serial numbers it
// goes on from and those that discarding it prints again, counted from the copy and its
// document's file as they are on the disk when it is asked.

#include <cstdint>
#include <vector>

#include "core/recovery_offers.h"

namespace qlt {

// The numbered parts of the copy, each with where the same part of its document's file stands:
// nothing when the copy cannot be read; no numbers again when the file is missing or unreadable,
// or holds another part there.
std::vector<RecoveredNumber> RecoveredNumbersOf(const RecoveryCopy& copy);

// Asks the question about the copy in the current language, its file looked at as it is asked,
// with the Save and Discard buttons: kAnswerSave, kAnswerDiscard, or kAnswerNone for a box
// closed without an answer.
int16_t AskAboutRecoveredDocument(const RecoveryCopy& copy);

}  // namespace qlt
