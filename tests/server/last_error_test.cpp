// The error a failed call leaves: QltErrorInfo (from Invoke and QltLastError) holds its
// description cut to the field at a whole UTF-8 character, and QltLastErrorDescription gives it
// whole, however long: a queue forwarding to a printer that cannot be asked names, at the end of
// its long description, the setting that lets the client print.

#include <gtest/gtest.h>

#include <QString>

#include "platform/print_system.h"
#include "print/resolution_texts.h"
#include "server/server_job.h"
#include "tests/server/keeping_job_printer.h"
#include "tests/server/server_fixture.h"
#include "tests/support/fake_print_system.h"
#include "core/page_edit.h"

namespace qlt::test {
namespace {

// The whole description of the thread's last error.
QString WholeDescription() {
  char* text = nullptr;
  EXPECT_EQ(QltLastErrorDescription(&text), QLT_OK);
  return TakeText(text);
}

class LastErrorTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    previous_ = server::SetServerJobPrinter(&printer_);
    printers_.add(QStringLiteral("FARDEAD"), {FakePrintSystem::paper("Roll", 256, 5000, 5000)}).dpi = 203;
    printers_.defaultName = QStringLiteral("FARDEAD");
    loadParts({MakePart(PartKind::kBox, QStringLiteral("Frame"), 0, 100, 100, 200, 100)});
    EditPageInfo(document().document, [&](PageInfo& page) {
      page.sPriName = QStringLiteral("FARDEAD");
      page.iPaperNo = 256;
      SetLabelGrid(page, 1, 1, 600, 300, 0, 0);
    });
  }
  void TearDown() override {
    server::SetServerJobPrinter(previous_);
    ServerFixture::TearDown();
  }

  FakePrintSystem printers_;
  KeepingJobPrinter printer_;
  JobPrinter* previous_ = nullptr;
};

TEST_F(LastErrorTest, TheWholeDescriptionReachesTheCallerHoweverLong) {
  const ResolutionOrigin unknown{ResolutionSource::kUnknown,
                                 QStringLiteral("ipps://warehouse-printer-17.labels.example.com:631/ipp/print/"
                                                "zebra-zt410-dispatch-bay-4"),
                                 QStringLiteral("The print server \"warehouse-printer-17.labels.example.com:631\" "
                                                "did not answer within 30 seconds (asked for its resolution)."),
                                 {}};
  struct Row {
    int number;
    int16_t language;
    bool lateBound;  // through Invoke, else a typed wrapper
    const char* ending;
  };
  const Row rows[] = {
      {1, 1, false, "Set the resolution as Resolution.FARDEAD under [PrintServer] in Quillet.ini."},
      {2, 1, true, "Set the resolution as Resolution.FARDEAD under [PrintServer] in Quillet.ini."},
      {3, 0, false, "[PrintServer] に Resolution.FARDEAD として解像度を設定してください。"},
      {4, 0, true, "[PrintServer] に Resolution.FARDEAD として解像度を設定してください。"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    printer_.refusesJobs = true;
    printer_.jobError = ResolutionRefusalText(QStringLiteral("FARDEAD"), unknown, row.language);
    ASSERT_GT(printer_.jobError.toUtf8().size(), 255);
    QltErrorInfo error{};
    if (row.lateBound) {
      int32_t id = 0;
      ASSERT_EQ(print_->vtbl->GetIDOfName(print_, "Start", &id), QLT_OK);
      QltVariant count{QLT_VT_I4, {}};
      count.value.i4 = 1;
      QltVariant result;
      EXPECT_EQ(print_->vtbl->Invoke(print_, id, QLT_INVOKE_METHOD, &count, 1, &result, &error), QLT_E_EXCEPTION);
    } else {
      int16_t result = 99;
      EXPECT_EQ(QltPrint_Start(print_, 1, nullptr, nullptr, &result), QLT_E_EXCEPTION);
      EXPECT_EQ(QltLastError(&error), QLT_OK);
    }
    EXPECT_EQ(error.number, 482);
    const QString whole = WholeDescription();
    EXPECT_EQ(whole, printer_.jobError);
    EXPECT_TRUE(whole.endsWith(QString::fromUtf8(row.ending))) << whole.toStdString();
    // The field holds the start of it, cut at a whole character.
    const QByteArray cut(error.description);
    EXPECT_LE(cut.size(), 255);
    EXPECT_GE(cut.size(), 252);
    EXPECT_TRUE(whole.startsWith(QString::fromUtf8(cut))) << cut.toStdString();
    EXPECT_EQ(QString::fromUtf8(cut).toUtf8(), cut) << "no half character";
    QltErrorInfo last{};
    ASSERT_EQ(QltLastError(&last), QLT_OK);
    EXPECT_EQ(last.number, 482);
    EXPECT_STREQ(last.description, error.description);
  }
  EXPECT_EQ(QltLastErrorDescription(nullptr), QLT_E_INVALID_ARGUMENT);
}

}  // namespace
}  // namespace qlt::test
