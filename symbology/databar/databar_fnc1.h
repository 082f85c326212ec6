#pragma once
// The FNC1 escapes of GS1 DataBar data. "@@" stands for a literal "@" wherever escapes are read.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qlt {

// Every "@<FNC1>" replaced by the replacement, left to right; a literal "@" written "@@" never
// starts one.
QString ReplaceFnc1(QStringView text, QStringView replacement);

// -1 when the text holds an "@" that is not part of an "@<FNC1>" (GS1 DataBar data takes no
// other escape, nor a literal "@"), else 0.
int16_t HasRssEscape(QStringView text);

}  // namespace qlt
