#pragma once
// GS1 data as the parts of the symbols that carry nothing but element strings hold it (GS1
// DataBar, GS1 DataMatrix): FNC1 written "@<FNC1>", and no other escape or "@".

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

#include "symbology/escapes/fnc1_escape.h"
#include "symbology/gs1/gs1_element_check.h"

namespace qlt {

// The place (from 0) of the first "@" that begins no "@<FNC1>"; -1 when there is none.
qsizetype FirstAtOutsideFnc1(QStringView data);

// The data without the one "@<FNC1>" it begins with, if it does.
QStringView WithoutLeadingFnc1(QStringView data);

// GS1 data for a symbol that begins with an FNC1 of its own (GS1-128, GS1 DataMatrix): `data`
// loses the "@<FNC1>" it begins with, which is that one, taken once. A second one there is a
// fault: a symbol beginning with two reads as another kind of symbol.
std::optional<Gs1Fault> TakeLeadingFnc1(QStringView& data);

// The element text (`mark` for each FNC1) without an FNC1 that ends it: it separates nothing.
void DropEndingFnc1(QString& elements, QChar mark);

}  // namespace qlt
