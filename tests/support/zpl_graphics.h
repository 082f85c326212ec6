#pragma once
// The graphics a job in the ZPL printer language downloads (~DG), read back as pictures: what
// a Zebra printer would print, so that tests can decode the symbols in them.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace qlt::test {

// Every ~DG graphic of the job in order, one bit a dot (set bits black); a graphic whose data
// cannot be read is a null picture.
std::vector<QImage> ZplGraphics(const QByteArray& job);

}  // namespace qlt::test
