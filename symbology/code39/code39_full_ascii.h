#pragma once
// The Code 39 Full ASCII substitution of a part's data.

#include <QString>
#include <QStringView>

namespace qlt {

// Every character replaced by its Code 39 Full ASCII pair (the published table); the blank,
// "-", ".", digits, "A" to "Z" and every character above code 127 are kept. The text arrives
// with its escapes already resolved, so control characters are the raw characters.
QString ToCode39FullAscii(QStringView text);

}  // namespace qlt
