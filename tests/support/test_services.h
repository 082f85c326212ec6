#pragma once
// The services every test program runs with: the windowless set (services/program_services.h).
// The shared test main and the screenshot programs' main install the set once, before anything
// else runs;
// a test that needs another service installs its fake for its lifetime (FakePrintSystem,
// RecordingMessageSink, FakeDocumentFileHost...), which puts this one back.

namespace qlt::test {

void InstallTestServices();

}  // namespace qlt::test
