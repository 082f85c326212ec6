#pragma once
// A document of the test's own for a barcode part 0, on a scripted printer whose resolution the
// test chooses, with the escape names known and the picture folders removed afterwards.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <utility>

#include "content/barcode_drawing.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/temp_files.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_print_system.h"

namespace qlt::test {

template <typename Base>
class BarcodePartFixture : public Base {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitCtrlCodeTable();  // the escape names, as at start-up
    system_.add(QStringLiteral("Label")).dpi = 300;
    system_.defaultName = QStringLiteral("Label");
  }
  void TearDown() override {
    ClearTmpFolder();
    ResetGlobals();
  }

  void setDpi(int dpi) { system_.find(QStringLiteral("Label"))->dpi = dpi; }

  FakePrintSystem system_;
  Document doc_;
};

// The fixture in English, the language the tests' reasons are written in.
class EnglishBarcodePartTest : public BarcodePartFixture<testing::Test> {
 protected:
  void SetUp() override {
    BarcodePartFixture::SetUp();
    LangFlag = 1;
  }
};

// Part 0 of the document: its type and data (fixed), narrow 3 dots, ratio 2.5, bar height 0.5
// inch, automatic code sets, no human-readable line, one inch from the top-left corner of the
// label; then as `setUp` changes it.
inline const PartsRec& BarPart(Document& doc, int16_t barType, const QString& data,
                               const std::function<void(PartsRec&)>& setUp = {}) {
  EditPart(doc, 0, [&](PartsRec& part) {
    part = PartsRec{};
    part.iKind = PartKind::kBarcode;
    part.iBarType = barType;
    part.sBarData = data;
    part.dNarrow = 3;
    part.dRatio = 2.5;
    part.dBarHeight = 720;
    part.iCode128Set = 3;
    part.dPosi_X = 1440;
    part.dPosi_Y = 1440;
    SetGeometryFromSize(part);
    if (setUp) setUp(part);
  });
  return std::as_const(doc).part(0);
}


// GS1 DataBar settings the tests of data share: modules and separators of 3 dots, composite rows
// of 6, 22 segments a row for Expanded.
inline void SetDataBarModules(PartsRec& part) {
  part.iRssWidth = 3;
  part.iRssSepHeight = 3;
  part.iRssComHeight = 6;
  part.iRssSegments = 22;
}

// A white page of the size at the resolution with the document's part 0 printed on it from the
// data.
inline QImage PrintedPage(const Document& doc, QSize size, int dpi, const QString& data) {
  QImage page(size, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  PrintBarcode(PrinterContext(&painter, dpi, dpi), doc.part(0), data, 0, 0);
  return page;
}

}  // namespace qlt::test
