#pragma once
// The document file host of the tests: records what the document file routines asked of the
// windows. Its windows are ten documents of its own: a new document takes the first that is not
// open, as the editor's lowest free window does. Installs itself for its lifetime.

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/document.h"
#include "render/document_file_host.h"
#include "core/globals.h"
#include "tests/support/fake_control_arrays.h"

namespace qlt::test {

class FakeDocumentFileHost : public DocumentFileHost {
 public:
  FakeDocumentFileHost() : previous_(SetDocumentFileHost(this)) {}
  ~FakeDocumentFileHost() override { SetDocumentFileHost(previous_); }
  FakeDocumentFileHost(const FakeDocumentFileHost&) = delete;
  FakeDocumentFileHost& operator=(const FakeDocumentFileHost&) = delete;

  void setBusy(bool on) override { busy = on; }
  void clearSelection() override { ++selectionsCleared; }
  Document* openNewDocument() override {
    ++newDocuments;
    for (std::size_t n = 0; n < windows.size(); ++n) {
      if (open[n]) continue;
      open[n] = true;
      return &windows[n];
    }
    return nullptr;
  }
  // A document of its windows is open while its window is; any other is the one document a
  // program keeps open.
  bool isOpenInWindow(const Document& doc) override {
    for (std::size_t n = 0; n < windows.size(); ++n) {
      if (&windows[n] == &doc) return open[n];
    }
    return true;
  }
  void setCaptionOf(Document& doc, const QString& title) override { captions.emplace_back(&doc, title); }
  void enableFileInfo() override { ++fileInfoEnabled; }
  void setPrinterStatusOf(Document& doc) override { printerStatus.push_back(&doc); }
  void setPicSizeOf(Document& doc) override { picSizes.push_back(&doc); }
  PartControlArrays* activeWindowControls() override { return &windowControls; }
  PartControlArrays* toolsFormControls() override { return &toolsControls; }
  PrinterSetup newDocumentPrinter() override {
    return printerForNew ? *printerForNew : DocumentFileHost::newDocumentPrinter();
  }

  std::array<Document, kDocumentSlots> windows;
  // Which of the windows show an open document.
  std::array<bool, kDocumentSlots> open{};
  // The program's printer for new documents; the print system's default when not set.
  std::optional<PrinterSetup> printerForNew;
  bool busy = false;
  int selectionsCleared = 0;
  int newDocuments = 0;
  int fileInfoEnabled = 0;
  std::vector<std::pair<const Document*, QString>> captions;
  std::vector<const Document*> printerStatus;
  std::vector<const Document*> picSizes;
  FakeControlArrays windowControls;
  FakeControlArrays toolsControls;

 private:
  DocumentFileHost* previous_;
};

}  // namespace qlt::test
