#pragma once
// The print-only edition as a test sees it, in process: its window with the edition's
// document host installed, message boxes recorded, file dialogs scripted (through the edition's
// own document box, which remembers its folder), the sample's printer, and settings of the
// test's own. The document is a copy of the sample with a part of per-print data added.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "core/document_file_host.h"
#include "core/document_save.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/parts_rec.h"
#include "core/settings_values.h"
#include "light/document_dialog.h"
#include "light/light_document.h"
#include "light/light_hosts.h"
#include "light/light_window.h"
#include "platform/file_dialogs.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/scripted_file_dialogs.h"

namespace qlt::test {

// The name of the part of per-print data the fixture adds, and its data as written.
inline const QString kLotPart = QStringLiteral("Lot");
inline const QString kLotData = QStringLiteral("LOT-1");

class LightTest : public testing::Test {
 protected:
  LightTest() {
    UsePrivateRuntimeFolder();
    ResetGlobals();
    AddSamplePrinter(printers);
    printers.defaultName = PdfPrinter::name();
    previousHost_ = SetDocumentFileHost(&host);
    previousDialogs_ = SetFileDialogs(&dialogs);
    InitMessages();
    document = writeDocument(QStringLiteral("label.qlt"));
  }
  ~LightTest() override {
    window.reset();
    SetFileDialogs(previousDialogs_);
    SetDocumentFileHost(previousHost_);
    ResetGlobals();
  }

  // The sample with the part of per-print data, written as `name` in the test's folder.
  QString writeDocument(const QString& name) {
    const QString path = dir.filePath(name);
    if (light::OpenDocument(SamplePath()) != 0) return {};
    PartsRec lot = MakePart(PartKind::kText, kLotPart, 0, 300, 300, 2000, 400);
    lot.iDataMode = DataMode::kVariable;
    lot.sFontName = QStringLiteral("Arial");
    lot.dFontSize_X = 10;
    lot.dFontSize_Y = 10;
    lot.iMultiLine = 0;
    lot.iVarCount = 1;
    lot.sVarLine[0] = kLotData;
    lot.iVarLen[0] = 20;
    lot.iVarInLen[0] = static_cast<int16_t>(kLotData.size());
    const int16_t n = AppendPart(lot);
    if (n < 0) return {};
    Parts(0, n).iOrder = n;
    DocPath[0] = path;
    const bool written = SaveDocument(0, kSaveModeSave) == std::optional<int16_t>(0);
    ResetGlobals();
    InitMessages();
    return written ? path : QString();
  }

  // The window loaded for the command line and shown, as the program starts it.
  light::LightWindow& start(const QString& commandLine) {
    window = std::make_unique<light::LightWindow>(documentDialogs, PrintWindowSeams{});
    window->Load(commandLine);
    window->show();
    return *window;
  }

  PrivateFolders folders;
  QTemporaryDir dir;
  FakePrintSystem printers;
  RecordingMessageSink messages;
  ScriptedFileDialogs scripted;
  light::DocumentDialogs dialogs{scripted};
  const light::DocumentDialogs& documentDialogs = dialogs;
  light::LightDocumentFileHost host;
  QString document;
  std::unique_ptr<light::LightWindow> window;

 private:
  DocumentFileHost* previousHost_;
  FileDialogs* previousDialogs_;
};

}  // namespace qlt::test
