#pragma once
// What every fuzz target runs in. The process once: private settings, cache and runtime
// folders, no print server (only the built-in PDF printer), the shipped font map, an offscreen
// application and the tables the programs fill at start-up. Each run: the globals as at
// start-up, a document file host whose windows hold pictures as the editor's do, and the work
// folder emptied afterwards, so that no run leaves anything for the next.

#include <QByteArrayView>
#include <QString>

#include "render/document_file_host.h"
#include "tests/support/fake_control_arrays.h"

namespace qlt::fuzz {

class FuzzRun : public NullDocumentFileHost {
 public:
  FuzzRun();
  ~FuzzRun() override;
  FuzzRun(const FuzzRun&) = delete;
  FuzzRun& operator=(const FuzzRun&) = delete;

  // Writes the bytes as the file `name` of a folder of its own; its path.
  QString input(QByteArrayView bytes, const QString& name) const;
  // The folder input() writes into.
  static QString inputFolder();

  PartControlArrays* activeWindowControls() override { return &window_; }
  PartControlArrays* toolsFormControls() override { return &tools_; }

 private:
  test::FakeControlArrays window_;
  test::FakeControlArrays tools_;
  DocumentFileHost* previous_;
};

}  // namespace qlt::fuzz
