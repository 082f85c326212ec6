#include <gtest/gtest.h>

#include <QImage>

#include "platform/drawing_surface.h"
#include "symbology/matrix/matrix_picture.h"
#include "symbology/qr/qr_encoder.h"

namespace qlt {
namespace {

// The runs of a matrix symbol's modules paint the picture DrawModuleMatrix draws, with its
// quiet zone, margin and colour, and have its size.
TEST(MatrixRunsTest, RunsPaintThePictureOfTheModules) {
  const QrSymbol qr = EncodeQr({QrModel::Model2, 1, QByteArrayLiteral("https://example.com/p/SN-000001"), false, 0});
  ASSERT_EQ(qr.status, kQrMade);
  struct Case {
    int moduleDots;
    int quiet;
    QColor colour;
    QSize margin;
  };
  for (const Case& c : {Case{1, 0, Qt::black, {}}, Case{3, 4, Qt::black, {15, 15}}, Case{2, 2, QColor(0, 0, 200), {3, 0}},
                        Case{4, 1, QColor(0, 120, 0, 128), {}}}) {
    SCOPED_TRACE(c.moduleDots);
    const QImage picture = DrawModuleMatrix(qr.matrix, c.moduleDots, c.quiet, c.colour, c.margin);
    const RunPicture runs = ModuleMatrixRuns(qr.matrix, c.moduleDots, c.quiet, c.colour, c.margin);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(runs.size, picture.size());
    DrawingSurface painted(picture.size(), 1, 1);
    painted.paintRuns(runs, picture.rect());
    EXPECT_EQ(painted.image(), picture);
  }
  EXPECT_TRUE(ModuleMatrixRuns(qr.matrix, 0, 4).isNull());
  EXPECT_TRUE(ModuleMatrixRuns(ModuleMatrix(), 3, 4).isNull());
}

}  // namespace
}  // namespace qlt
