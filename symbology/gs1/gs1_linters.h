#pragma once
// The checks GS1 names for the components of identifiers' data (gs1_identifiers.h): check digits
// and check character pairs, dates and times, ISO country and currency codes, IBAN, percent
// escapes, coordinates, a piece of its total and the rest. Each is given one component's
// characters, which are of the component's character set already.

#include <QString>
#include <QStringView>
#include <optional>

#include "symbology/gs1/gs1_identifiers.h"

namespace qlt {

// Why the component fails the check, in the language of LangFlag, naming the identifier as
// `shown` ("(01)"); nothing when it passes.
std::optional<QString> Gs1LintFault(Gs1Lint lint, const QString& shown, QStringView component);

// Whether six digits are a date of two-digit year, month and day, as GS1 reads such years.
bool IsGs1TwoDigitDate(QStringView yymmdd);

// The two check characters of the characters before them (GS1's alphanumeric check pair).
QString Gs1CheckPairOf(QStringView characters);

}  // namespace qlt
