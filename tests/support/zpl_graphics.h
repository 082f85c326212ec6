#pragma once
// The graphics a job in the ZPL printer language downloads (~DG), read back as pictures: what
// a Zebra printer would print, so that tests can decode the symbols in them.

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <cstddef>
#include <vector>

namespace qlt::test {

// Every ~DG graphic of the job in order, one bit a dot (set bits black); a graphic whose data
// cannot be read is a null picture.
std::vector<QImage> ZplGraphics(const QByteArray& job);

// The graphics of the jobs in the files (a queue's device files) once they hold `count`
// together and every one reads whole, read again every tenth of a second for at most `seconds`;
// what they hold by then.
std::vector<QImage> WaitForZplGraphics(const QStringList& files, std::size_t count, int seconds = 60);

}  // namespace qlt::test
