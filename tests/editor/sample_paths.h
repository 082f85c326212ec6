#pragma once
// Where the tests find the sample document the project ships.

#include <QString>

#include "platform/resources.h"

namespace qlt::test {

inline QString SamplePath() { return ResourcesFolder() + QStringLiteral("/samples/sample.qlt"); }

}  // namespace qlt::test
