#pragma once
// A queue's driver file (PPD) grown to many options, as a hostile or broken driver may be: each
// option of one choice, its default, set with no code (nothing the driver's page depends on) or
// with code that sets a field of the page (each of them read to make the page).

#include <QByteArray>

namespace qlt::test {

enum class OptionCode { kNone, kSetsThePage };

// `ppd` followed by `options` options named "Many000000", "Many000001", ... (about 90 bytes
// each).
QByteArray WithManyOptions(QByteArray ppd, int options, OptionCode code);

}  // namespace qlt::test
