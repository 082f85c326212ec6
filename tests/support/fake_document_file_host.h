#pragma once
// The document file host of the tests: records what the document file routines asked of the
// windows. A new document takes the lowest free slot and makes it current, as the editor's does.
// Installs itself for its lifetime.

#include <QString>
#include <utility>
#include <vector>

#include "core/document_file_host.h"
#include "core/document_slots.h"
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
  void newDocument() override {
    ++newDocuments;
    const int16_t slot = GetFreeDocNo();
    if (slot >= 0) DocNo = slot;
  }
  void setDocumentCaption(int16_t slot, const QString& title) override { captions.emplace_back(slot, title); }
  void enableFileInfo() override { ++fileInfoEnabled; }
  void setPrinterStatus(int16_t slot) override { printerStatus.push_back(slot); }
  void setPicSize(int16_t slot) override { picSizes.push_back(slot); }
  PartControlArrays* activeWindowControls() override { return &windowControls; }
  PartControlArrays* toolsFormControls() override { return &toolsControls; }
  void loadImagePart(int16_t partNo) override { loadedImages.push_back(partNo); }
  void rebuildImageBitmap(int16_t partNo) override { rebuiltImages.push_back(partNo); }

  bool busy = false;
  int selectionsCleared = 0;
  int newDocuments = 0;
  int fileInfoEnabled = 0;
  std::vector<std::pair<int16_t, QString>> captions;
  std::vector<int16_t> printerStatus;
  std::vector<int16_t> picSizes;
  std::vector<int16_t> loadedImages;
  std::vector<int16_t> rebuiltImages;
  FakeControlArrays windowControls;
  FakeControlArrays toolsControls;

 private:
  DocumentFileHost* previous_;
};

}  // namespace qlt::test
