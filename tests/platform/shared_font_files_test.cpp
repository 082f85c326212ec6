#include "platform/shared_font_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <thread>

namespace qlt {
namespace {

// Japanese text as a label shows it, in the font the Windows name maps to.
QImage DrawnText() {
  QImage image(480, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font(QStringLiteral("ＭＳ ゴシック"));
  font.setPixelSize(40);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(4, 48, QStringLiteral("部品 ブラケット 50個"));
  return image;
}

// How many mappings of `file` the process holds.
int Mappings(const QByteArray& file) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return -1;
  int count = 0;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (line.endsWith(' ' + file)) ++count;
  }
  return count;
}

// Once the files a thread drew text from are shared, another thread draws the same text
// without mapping any of them again, and draws the same pixels.
TEST(SharedFontFiles, AnotherThreadDrawsTheSameTextWithoutMappingTheFilesAgain) {
  const QImage here = DrawnText();
  const QList<QByteArray> files = FontFilesOfThisThread();
  ASSERT_FALSE(files.isEmpty());
  ShareFontFiles(files);
  QList<int> before;
  for (const QByteArray& file : files) before.append(Mappings(file));
  QImage there;
  QList<int> during;
  std::thread other([&] {
    there = DrawnText();
    for (const QByteArray& file : files) during.append(Mappings(file));
  });
  other.join();
  for (qsizetype i = 0; i < files.size(); ++i) EXPECT_EQ(during.at(i), before.at(i)) << files.at(i).toStdString();
  EXPECT_EQ(there, here);
}

}  // namespace
}  // namespace qlt
