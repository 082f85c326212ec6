#pragma once
// Runs a screenshot program (dialog_shot.h) on an X display, with settings of its own, so that
// it writes its screenshots into a folder that the test then reads (dialog_shot_checks.h).

#include <QString>
#include <gtest/gtest.h>

namespace qlt::test {

// Makes `folder` and runs `program folder` on `display` (at most 4 minutes), drawn at the
// scale factor given: success when it ended normally with exit code 0.
testing::AssertionResult RunShotProgram(const QString& program, const QString& display, const QString& folder,
                                        double scale = 1);

// Runs the program once at each scale of kShotScales, each on an X server with a screen of that
// scale's size, all writing into `folder`. QUILLET_REQUIRE_TOOL decides when Xvfb is missing.
testing::AssertionResult RunShotProgramAtEveryScale(const QString& program, const QString& folder);

}  // namespace qlt::test
