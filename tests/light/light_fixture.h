#pragma once
// The print-only edition as a test sees it, in process: its window with the edition's
// document host installed, message boxes recorded, file dialogs scripted (through the edition's
// own document box, which remembers its folder), the sample's printer, and settings of the
// test's own. The document is a copy of the sample with a barcode of per-print data added.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "core/bar_types.h"
#include "render/document_file_host.h"
#include "core/document_file_reader.h"
#include "services/document_saving.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/parts_rec.h"
#include "core/settings_values.h"
#include "core/units.h"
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

// The sample document with a Code 39 of per-print data named kLotPart added in an empty place
// of the label, written to `path` with the edition's own writer; the globals are reset afterwards.
// The path, or the empty text when it could not be written.
inline QString WriteLightDocument(const QString& path) {
  ResetGlobals();
  Document doc;
  if (light::OpenDocument(doc, SamplePath()) != 0) return {};
  PartsRec lot = MakePart(PartKind::kBarcode, kLotPart, 0, MmToTwips(32), MmToTwips(44), 0, 0);
  lot.iDataMode = DataMode::kVariable;
  lot.iBarType = BarType::kCode39;
  lot.dNarrow = 3;
  lot.dRatio = 2.5;
  lot.dBarHeight = MmToTwips(10);
  lot.sBarVarData = kLotData;
  lot.iBarVarLen = static_cast<int16_t>(kLotData.size());
  lot.iBarVarInLen = 10;
  const int16_t n = CountParts(doc.partList());
  if (n >= kMaxParts) return {};
  lot.iOrder = n;
  doc.grow(n + 1);
  doc.replacePart(n, lot, UndoChoice::kNoStep);
  doc.setPath(path);
  const bool written = light::SaveDocument(doc) == 0;
  ResetGlobals();
  return written ? path : QString();
}

// What `field` of the part named `name` holds in the file at `path`.
inline QString StoredPartData(const QString& path, const QString& name, QString PartsRec::*field) {
  QFile file(path);
  DocumentContents contents;
  if (!file.open(QIODevice::ReadOnly) || ReadDocumentContents(file, contents) != 0) return QStringLiteral("<unreadable>");
  for (const PartsRec& part : contents.parts) {
    if (part.sPartsName == name) return part.*field;
  }
  return QStringLiteral("<no part>");
}

// The data of the part of per-print data as the file at `path` holds it.
inline QString StoredLotData(const QString& path) { return StoredPartData(path, kLotPart, &PartsRec::sBarVarData); }

// The serial the sample's numbered barcode goes on from, as the file at `path` holds it.
inline QString StoredSerial(const QString& path) {
  return StoredPartData(path, QStringLiteral("SerialBars"), &PartsRec::sBarData);
}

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
    const QString path = WriteLightDocument(dir.filePath(name));
    InitMessages();
    return path;
  }

  // The window loaded for the command line and shown, as the program starts it.
  light::LightWindow& start(const QString& commandLine, PrintWindowSeams seams = {}) {
    // The window before is gone first, as the program has one window at a time.
    window.reset();
    window = std::make_unique<light::LightWindow>(documentDialogs, seams);
    window->setNewDocumentPrinter(newDocumentPrinter);
    host.followWindow(window.get());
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
  // What the start-up chose for new documents (none: the print system's default).
  PrinterSetup newDocumentPrinter;
  QString document;
  std::unique_ptr<light::LightWindow> window;

 private:
  DocumentFileHost* previousHost_;
  FileDialogs* previousDialogs_;
};

}  // namespace qlt::test
