#pragma once
// A folder in which nobody can make a file, the tests' user included when it is root: a folder
// without write permission would not stop root, but the kernel's sysfs refuses new files to
// every user.

#include <QString>

namespace qlt::test {

// The folder; empty when this machine has no such folder (no sysfs mounted at /sys, or one
// that takes new files).
QString UnwritableFolder();

}  // namespace qlt::test
