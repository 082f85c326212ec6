#pragma once
// Tests that need a tool the machine may lack (cupsd, cups-pdf, Xvfb, poppler, a decoder) end
// early without it. On a developer's machine they skip and say what is missing; with
// QUILLET_REQUIRE_TOOLS=1 (scripts/test.sh sets it, so every full run and CI) they fail, so a
// machine that lacks a tool is red instead of silently green.

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace qlt::test {

// Whether the environment variable QUILLET_REQUIRE_TOOLS is 1.
bool ToolsRequired();

// "pdfinfo is not installed" for the first of the programs not found on the path; empty when
// every one is found.
QString MissingPrograms(const QStringList& programs);

// "<what> is not installed (no <path>)" when the file does not exist; empty when it does.
QString MissingFile(const QString& path, const QString& what);

}  // namespace qlt::test

// Ends the test, or the fixture's SetUp, when `problem` (a QString saying what is missing) is
// not empty: a failure when tools are required, else a skip. Use it as a statement.
#define QUILLET_REQUIRE_TOOL(problem)                                                          \
  switch (0)                                                                                   \
  case 0:                                                                                      \
  default:                                                                                     \
    if (const QString quilletToolProblem = (problem); quilletToolProblem.isEmpty()) {          \
    } else if (::qlt::test::ToolsRequired())                                                   \
      GTEST_FAIL() << quilletToolProblem.toStdString() << " (QUILLET_REQUIRE_TOOLS=1 makes this a failure)"; \
    else                                                                                       \
      GTEST_SKIP() << quilletToolProblem.toStdString()
