#pragma once
// What the tests of page-setting files share: a printer with two papers, and a document whose
// page record sets fields of every kind, its reserved bytes included.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "tests/support/fake_print_system.h"

namespace qlt::test {

class PageFileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    system_.add("Office", {FakePrintSystem::paper("Letter", 1, 21590, 27940),
                           FakePrintSystem::paper("A4", 9, 21000, 29700)});
    system_.defaultName = QStringLiteral("Office");
    PageInfo p = one_.pageInfo();
    p.sPriName = u"Office";
    p.sPortName = u"ポート";
    p.iPaperNo = 9;
    p.lLabelSize_W = 5669;
    p.iOrientation = 2;
    p.bJobCnt = 3;
    p.lUserPaper_H = 777;
    for (int i = 0; i < kPageSpareBytes; ++i) p.abPageSpare[i] = static_cast<uint8_t>(0xA0 + i);
    one_.setPageInfo(p);
    // sPaperName is never assigned: its NUL bytes must survive too.
  }
  void TearDown() override { ResetGlobals(); }

  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir_;
  FakePrintSystem system_;
  Document one_;
  Document other_;
  Document zero_;
};

}  // namespace qlt::test
