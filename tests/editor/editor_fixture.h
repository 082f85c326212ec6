#pragma once
// The editor as a test sees it: the main window with every service of the program installed,
// message boxes recorded, scripted printers, and settings and runtime folders of the test's
// own, so that windows published by other tests running at the same time are not seen.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "core/globals.h"
#include "editor/editor_services.h"
#include "editor/main_window.h"
#include "platform/paper_numbers.h"
#include "platform/pdf_printer.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

#include <sys/stat.h>

namespace qlt::test {

// A runtime folder of this test program's own for its whole run.
inline void UsePrivateRuntimeFolder() {
  static QTemporaryDir folder;
  static const bool set = [] {
    ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    qputenv("QUILLET_NO_SPLASH", "1");
    return true;
  }();
  (void)set;
}

// The one printer the tests start with: "Label Printer", 300 dpi, with one paper.
inline void AddLabelPrinter(FakePrintSystem& printers, const QString& name = QStringLiteral("Label Printer")) {
  printers.add(name, {FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700, 500)});
}

// The printer the sample document was made for: the built-in PDF printer with the user size.
inline void AddSamplePrinter(FakePrintSystem& printers) {
  printers.add(PdfPrinter::name(), {FakePrintSystem::paper(QStringLiteral("User"), kUserPaperNumber, 10000, 6000)});
}

class EditorTest : public testing::Test {
 protected:
  EditorTest() {
    UsePrivateRuntimeFolder();
    ResetGlobals();
    AddLabelPrinter(printers);
    printers.defaultName = QStringLiteral("Label Printer");
  }
  ~EditorTest() override {
    main.reset();
    ResetGlobals();
  }

  PrivateFolders folders;
  std::unique_ptr<MainWindow> main = std::make_unique<MainWindow>();
  EditorServices services{*main};
  // Installed after the program's own services, so that they answer in their place.
  FakePrintSystem printers;
  RecordingMessageSink messages;
};

}  // namespace qlt::test
