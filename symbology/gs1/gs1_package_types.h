#pragma once
// The package type codes (7041) takes (gs1_package_types.txt, whose header names its source and
// version).

#include <QStringView>

namespace qlt {

bool IsGs1PackageType(QStringView code);

}  // namespace qlt
