#pragma once
// What an IPP answer may hold to be parsed. The CUPS client library keeps every distinct string
// it parses in one sorted pool that takes and frees each in time linear in the pool: an answer of
// millions of distinct keywords, which a hostile printer floods in seconds, holds a thread for
// minutes and a heap of gigabytes. An answer is read whole into memory first, within a size, and
// its strings counted, before the library parses it.
// The library also reads each collection value by calling itself, one call deeper for each
// collection inside another: an answer of collections nested thousands deep (a few hundred KB)
// runs the reading thread out of stack. The nesting is counted before the parse too.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <atomic>

#include <cups/ipp.h>

#include "platform/worded_text.h"

namespace qlt {

// The most bytes of an answer taken: beyond what a printer lists of itself, a media database of
// 60,000 entries among it.
inline constexpr qsizetype kLargestIppAnswer = 16 * 1024 * 1024;
// The most distinct strings (names and values) of an answer taken: a printer listing tens of
// thousands of media is parsed in well under a second.
inline constexpr int kMostIppAnswerStrings = 50000;
// The deepest collection of an answer taken: a printer's answers nest a few levels (a media
// database entry holds its size, three deep).
inline constexpr int kDeepestIppCollection = 32;

// Why `message` (an IPP message, as read) is not parsed, as a clause about the server that sent
// it ("answered ..."): not an IPP message, too many distinct strings, collections nested too
// deep; empty when it may be. Linear in its size.
WordedText IppAnswerProblem(QByteArrayView message);

// What a server answered that is not an IPP message, as a clause as above.
WordedText NotIppWords();

// `message` parsed, with what follows its attributes left out, once IppAnswerProblem() has
// found nothing against it (`problem` is then set to what it found); null when it cannot be, or
// when `stop` is set meanwhile (the parse then ends at the next field it reads).
ipp_t* ParseIppAnswer(const QByteArray& message, WordedText* problem = nullptr,
                      const std::atomic<bool>* stop = nullptr);

}  // namespace qlt
