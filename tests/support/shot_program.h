#pragma once
// Runs a screenshot program (dialog_shot.h) on an X display, with settings of its own, so that
// it writes its screenshots into a folder that the test then reads (dialog_shot_checks.h).

#include <QString>
#include <gtest/gtest.h>

namespace qlt::test {

// Makes `folder` and runs `program folder` on `display` (at most 2 minutes): success when it
// ended normally with exit code 0.
testing::AssertionResult RunShotProgram(const QString& program, const QString& display, const QString& folder);

}  // namespace qlt::test
