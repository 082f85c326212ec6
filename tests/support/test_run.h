#pragma once
// What the main of a test program does around its application object: the shipped font map and
// the offscreen platform before it, the tests' services and GoogleTest after it.

namespace qlt::test {

// Before the application object exists.
void PrepareTestProgram();

// With the application object: installs the tests' services and runs every test.
int RunTestProgram(int& argc, char** argv);

}  // namespace qlt::test
