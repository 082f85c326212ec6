// Where a queue forwards to, read from its device address (IPP and IPPS only, never with the
// user name and password it may hold), and the label media of this machine's paper table that a
// queue without media of its own offers.

#include <gtest/gtest.h>

#include "platform/cups_far_printer.h"
#include "platform/paper_numbers.h"
#include "platform/settings_store.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

TEST(CupsFarPrinter, AQueueForwardsToTheIppPrinterOfItsDeviceAddress) {
  struct Row {
    int number;
    const char* deviceUri;
    std::optional<FarPrinterAddress> far;
  };
  const Row rows[] = {
      {1, "ipp://printhost/printers/zpl", FarPrinterAddress{"ipp://printhost:631/printers/zpl", "printhost", 631,
                                                            "/printers/zpl", false}},
      {2, "ipps://user:secret@10.0.0.5:8631/ipp/print?waitjob=false",
       FarPrinterAddress{"ipps://10.0.0.5:8631/ipp/print", "10.0.0.5", 8631, "/ipp/print", true}},
      {3, "socket://10.0.0.5:9100", std::nullopt},
      {4, "file:///dev/null", std::nullopt},
      {5, "dnssd://Label%20Printer._ipp._tcp.local/", std::nullopt},
      {6, "ipp://", std::nullopt},
      {7, "", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    const std::optional<FarPrinterAddress> far = ForwardsTo(QString::fromLatin1(row.deviceUri));
    EXPECT_EQ(far, row.far) << (far ? far->uri.toStdString() : std::string("none"));
  }
}

TEST(CupsFarPrinter, AQueueWithoutMediaOffersTheNumberedMediaWhoseSizesTheirNamesTell) {
  test::PrivateFolders folders;
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PaperNumbers"),
                                   {{QStringLiteral("custom_4x6in_4x6in"), QStringLiteral("298")},
                                    {QStringLiteral("custom_2x1in_2x1in"), QStringLiteral("266")},
                                    {QStringLiteral("oe_62x29mm-roll_62x29mm"), QStringLiteral("270")},
                                    {QStringLiteral("Roll Without A Size"), QStringLiteral("271")}}));
  const QList<PaperDescription> papers = KeptMediaPapers();
  ASSERT_EQ(papers.size(), 3);
  const struct {
    int16_t number;
    const char* name;
    int32_t width;
    int32_t length;
  } expected[] = {{266, "custom_2x1in_2x1in", 5080, 2540},
                  {270, "oe_62x29mm-roll_62x29mm", 6200, 2900},
                  {298, "custom_4x6in_4x6in", 10160, 15240}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(papers[i].number, expected[i].number);
    EXPECT_EQ(papers[i].name, QString::fromLatin1(expected[i].name));
    EXPECT_EQ(papers[i].mediaName, QString::fromLatin1(expected[i].name));
    EXPECT_EQ(papers[i].width, expected[i].width);
    EXPECT_EQ(papers[i].length, expected[i].length);
  }
}

}  // namespace
}  // namespace qlt
