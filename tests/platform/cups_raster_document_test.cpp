// The CUPS raster of a label queue's driver: a driver page of a medium's size is written dot for
// dot; one larger than any medium (a PPD whose page is 63 million points wide, whose line length
// wraps 32 bits) is refused with a message naming the queue, and nothing is written past a
// buffer (the sanitizer build would stop at it).

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/cups_raster_document.h"
#include "tests/support/cups_raster_pages.h"

namespace qlt {
namespace {

// A 203-dpi label driver's PPD whose default page is `width` x 72 points, its raster of colour
// order `order`.
QByteArray LabelPpd(const QByteArray& width, const QByteArray& order = "0") {
  return QByteArray(R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "2.4"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "LABEL.PPD"
*Manufacturer: "Quillet Test"
*Product: "(Label)"
*ModelName: "Quillet Test Label"
*ShortNickName: "Quillet Test Label"
*NickName: "Quillet Test Label"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "8"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/vnd.cups-raster 50 rastertolabel"
*OpenUI *PageSize: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Label
*PageSize Label/Label: "<</PageSize[WIDTH 72]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Label
*PageRegion Label/Label: "<</PageSize[WIDTH 72]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Label
*ImageableArea Label/Label: "0 0 WIDTH 72"
*DefaultPaperDimension: Label
*PaperDimension Label/Label: "WIDTH 72"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: 203dpi
*Resolution 203dpi/203dpi: "<</HWResolution[203 203]/cupsBitsPerColor 1/cupsRowCount 0/cupsRowFeed 0/cupsRowStep 0/cupsColorSpace 3/cupsColorOrder ORDER>>setpagedevice"
*CloseUI: *Resolution
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd")
      .replace("WIDTH", width)
      .replace("ORDER", order);
}

TEST(CupsRasterDocument, APageWithinAMediumIsWrittenAndOneLargerRefusedNamingTheQueue) {
  QTemporaryDir folder;
  const QString raster = folder.filePath(QStringLiteral("job.ras"));
  const struct {
    const char* width;  // points
    int dots;           // across at 203 dpi; 0: refused
  } cases[] = {{"144", 406}, {"5600", 15789}, {"5700", 0}, {"63000000", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    QFile output(raster);
    ASSERT_TRUE(output.open(QIODevice::WriteOnly | QIODevice::Truncate));
    CupsRasterDocument document(&output, LabelPpd(c.width), {}, 203, 0, QStringLiteral("Shipping Labels"));
    if (c.dots == 0) {
      EXPECT_FALSE(document.isUsable());
      EXPECT_TRUE(document.errorString().contains(QStringLiteral("\"Shipping Labels\"")))
          << document.errorString().toStdString();
      continue;
    }
    ASSERT_TRUE(document.isUsable()) << document.errorString().toStdString();
    const QSize driverPage = document.driverPage();
    EXPECT_LE(std::abs(driverPage.width() - c.dots), 1);
    EXPECT_EQ(driverPage.height(), 203);
    QImage page(driverPage, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setPixel(3, 4, qRgb(0, 0, 0));
    ASSERT_TRUE(document.addPage(page));
    ASSERT_TRUE(document.commit());
    output.close();
    const std::vector<test::CupsRasterPage> pages = test::ReadCupsRaster(raster);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].dots.size(), driverPage);
    EXPECT_EQ(qGray(pages[0].dots.pixel(3, 4)), 0);
    EXPECT_EQ(qGray(pages[0].dots.pixel(4, 4)), 255);
  }
}

// A colour order the raster has no name for (4 and 5: the enumeration ends at 2) is a driver this
// writer cannot serve: the job goes as PDF, and the order is never read as the enumeration (the
// sanitizer build would stop at it).
TEST(CupsRasterDocument, ADriverOfAnUnknownColourOrderIsLeftToThePdf) {
  const struct {
    int number;
    const char* order;
    bool usable;
  } rows[] = {{1, "0", true}, {2, "1", false}, {3, "2", false}, {4, "4", false}, {5, "5", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.number);
    QBuffer output;
    ASSERT_TRUE(output.open(QIODevice::WriteOnly));
    const CupsRasterDocument document(&output, LabelPpd("144", row.order), {}, 203, 0, QStringLiteral("Labels"));
    EXPECT_EQ(document.isUsable(), row.usable);
    EXPECT_TRUE(document.errorString().isEmpty()) << document.errorString().toStdString();
  }
}

}  // namespace
}  // namespace qlt
