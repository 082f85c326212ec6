#pragma once
// The set-up of the picture tests: fresh globals, a document of the test's own, a fake printer
// of a chosen resolution as the default printer, and a document file host whose windows hold
// the pictures. The work folder is removed after each test.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include "core/document.h"
#include "core/globals.h"
#include "core/temp_files.h"
#include "platform/work_folder.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/file_bytes.h"
#include "tests/support/picture_ink.h"
#include "tests/support/private_folders.h"

namespace qlt::test {

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kPrinterDpi = 360;  // 4 twips a dot

  void SetUp() override {
    ResetGlobals();
    InitCtrlCodeTable();  // the escape names, as at start-up
    FakePrinter& printer = printers_.add(QStringLiteral("Label"));
    printer.dpi = kPrinterDpi;
    printers_.defaultName = QStringLiteral("Label");
  }
  void TearDown() override {
    ClearTmpFolder();
    ResetGlobals();
  }

  void setPrinterDpi(int dpi) { printers_.find(QStringLiteral("Label"))->dpi = dpi; }

  // Part n of the test's document (test::EditPart changes it).
  const PartsRec& part(int16_t n = 0) const { return doc_.part(n); }

  // The files in a numbered folder of the work folder, where pictures were once written.
  static QStringList slotFiles(int slot) { return QDir(WorkFolder::slotPath(slot)).entryList(QDir::Files); }

  PrivateFolders folders_;
  FakePrintSystem printers_;
  FakeDocumentFileHost host_;
  Document doc_;
};

// Page `page` of a print run of the document as it stands now.
inline qlt::PrintedPage PrintPage(Document& doc, PagePrinter& printer, int32_t page,
                                  std::optional<int32_t> labels = std::nullopt, QStringView startX = u"0.0 mm",
                                  QStringView startY = u"0.0 mm") {
  return Printout(printer, TakeLabelSnapshot(doc, SnapshotUse::kPrint), page, labels, startX, startY);
}

inline bool AllWhite(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if ((picture.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) return false;
    }
  }
  return true;
}

}  // namespace qlt::test
