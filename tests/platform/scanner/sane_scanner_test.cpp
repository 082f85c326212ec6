// Scanning through SANE, from the virtual devices of its test backend (a private configuration,
// never a real scanner): the devices are found, and every frame kind and sample depth the
// backend delivers becomes the picture it scanned.

#include <QImage>
#include <gtest/gtest.h>

#include "platform/scanner/sane_scanner.h"
#include "tests/support/private_sane.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// The backend's page: 40 x 20 mm at 50 dpi.
const QStringList kPage = {u"resolution 50"_s, u"tl_x 0"_s, u"tl_y 0"_s, u"br_x 40"_s, u"br_y 20"_s};

int CountPixels(const QImage& picture, QRgb colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST(SaneScannerTest, TestBackendDevicesAreFound) {
  test::PrivateSane sane(kPage + QStringList{u"number_of_devices 2"_s});
  QUILLET_REQUIRE_TOOL(sane.problem());
  const std::vector<ScannerDevice> devices = SaneScanner().devices();
  ASSERT_EQ(devices.size(), 2U);
  EXPECT_EQ(devices[0].name, u"test:0"_s);
  EXPECT_EQ(devices[1].name, u"test:1"_s);
  EXPECT_FALSE(devices[0].vendor.isEmpty());
  EXPECT_TRUE(SaneScanner().capture(u"test:9"_s).isNull()) << "no such device";
}

TEST(SaneScannerTest, EveryFrameKindBecomesThePictureScanned) {
  struct Case {
    const char* name;
    QStringList settings;
    QRgb everywhere;  // the colour of every pixel; 0 for a pattern of several colours
    bool pageWidth = true;  // a hand scanner has a width of its own
  };
  const Case cases[] = {
      {"grey, 8 bits, black", {u"mode Gray"_s, u"depth 8"_s, u"test-picture \"Solid black\""_s}, qRgb(0, 0, 0)},
      {"grey, 1 bit, black", {u"mode Gray"_s, u"depth 1"_s, u"test-picture \"Solid black\""_s}, qRgb(0, 0, 0)},
      {"grey, 1 bit, white", {u"mode Gray"_s, u"depth 1"_s, u"test-picture \"Solid white\""_s}, qRgb(255, 255, 255)},
      {"grey, 16 bits, white", {u"mode Gray"_s, u"depth 16"_s, u"test-picture \"Solid white\""_s}, qRgb(255, 255, 255)},
      {"colour, 8 bits, white", {u"mode Color"_s, u"depth 8"_s, u"test-picture \"Solid white\""_s}, qRgb(255, 255, 255)},
      {"colour in three passes, black",
       {u"mode Color"_s, u"depth 8"_s, u"three-pass true"_s, u"test-picture \"Solid black\""_s},
       qRgb(0, 0, 0)},
      {"hand scanner, lines unknown", {u"mode Gray"_s, u"depth 8"_s, u"hand-scanner true"_s,
                                       u"test-picture \"Solid black\""_s}, qRgb(0, 0, 0), false},
      {"colour pattern", {u"mode Color"_s, u"depth 8"_s, u"test-picture \"Color pattern\""_s}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::PrivateSane sane(kPage + c.settings);
    QUILLET_REQUIRE_TOOL(sane.problem());
    const QImage picture = SaneScanner().capture(u"test:0"_s);
    ASSERT_FALSE(picture.isNull());
    if (c.pageWidth) {
      EXPECT_EQ(picture.width(), 78);
    }
    if (c.everywhere != 0) {
      EXPECT_GT(picture.height(), 0);
      EXPECT_EQ(CountPixels(picture, c.everywhere), picture.width() * picture.height());
    } else {
      EXPECT_EQ(picture.height(), 39);
      EXPECT_GT(CountPixels(picture, qRgb(255, 0, 0)), 0);
      EXPECT_GT(CountPixels(picture, qRgb(0, 0, 255)), 0);
    }
  }
}

}  // namespace
}  // namespace qlt
