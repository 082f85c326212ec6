#pragma once
// What the tests of pictures read from files share: a folder of the test's own for the files,
// and what the sample picture (picture_fixtures.h) read at any size must show: its block (the
// top-left quarter of the top-left quarter) dark, the rest light.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "tests/platform/picture/picture_fixtures.h"
#include "tests/support/picture_ink.h"

namespace qlt::test {

inline void ExpectSampleShown(const QImage& picture) {
  ASSERT_FALSE(picture.isNull());
  const double across = double(picture.width()) / kSampleWidth;
  const double down = double(picture.height()) / kSampleHeight;
  EXPECT_TRUE(Dark(picture, int(kSampleBlock.center().x() * across), int(kSampleBlock.center().y() * down)));
  EXPECT_TRUE(Light(picture, picture.width() - 1, picture.height() - 1));
  EXPECT_TRUE(Light(picture, picture.width() / 2, picture.height() / 2));
}

class PictureFileTest : public ::testing::Test {
 protected:
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    EXPECT_TRUE(WriteFile(path, bytes));
    return path;
  }

  QTemporaryDir folder_;
};

}  // namespace qlt::test
