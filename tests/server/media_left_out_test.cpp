// Media left out of the paper lists for sizes no printer has (outside 1 mm to 5 m a side) reach a
// client of the library where it reads what the printer of its last job did differently: its
// AdjustedSettings, a line of its own naming the medium, after a job printed on the built-in PDF
// printer while the settings keep a number for a medium of 0.01 mm.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "tests/server/server_fixture.h"

namespace qlt::test {
namespace {

class MediaLeftOutTest : public ServerFixture {
 protected:
  QString adjustedSettings() {
    char* text = nullptr;
    EXPECT_EQ(QltPrint_AdjustedSettings(print_, &text), QLT_OK);
    return TakeText(text);
  }

  int16_t start() {
    int16_t result = 99;
    const int16_t oneLabel = 1;
    EXPECT_EQ(QltPrint_Start(print_, 1, &oneLabel, nullptr, &result), QLT_OK);
    return result;
  }
};

TEST_F(MediaLeftOutTest, AJobTellsTheMediaLeftOutInItsAdjustedSettings) {
  QTemporaryDir pdfs;
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), pdfs.path()));
  ASSERT_EQ(fileName(QStringLiteral(QUILLET_SAMPLE_DOCUMENT)), QStringLiteral("0"));
  const QByteArray printer = PdfPrinter::name().toUtf8();
  char* chosen = nullptr;
  ASSERT_EQ(QltForm_PrinterName(form_, printer.constData(), &chosen), QLT_OK);
  ASSERT_EQ(TakeText(chosen), QStringLiteral("0"));
  ASSERT_EQ(start(), 0);
  EXPECT_FALSE(adjustedSettings().contains(QStringLiteral("MediaLeftOut"))) << "nothing left out";

  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PaperNumbers"), QStringLiteral("tiny_kept"), QStringLiteral("300 1x1")));
  ASSERT_EQ(start(), 0);
  const QStringList lines = adjustedSettings().split(u'\n');
  const QStringList leftOut = lines.filter(QStringLiteral("MediaLeftOut"));
  ASSERT_EQ(leftOut.size(), 1) << lines.join(u'\n').toStdString();
  const QStringList fields = leftOut[0].split(u'\t');
  ASSERT_EQ(fields.size(), 4);
  EXPECT_EQ(fields[0], QStringLiteral("MediaLeftOut"));
  EXPECT_TRUE(fields[1].isEmpty() && fields[2].isEmpty());
  EXPECT_TRUE(fields[3].contains(QStringLiteral("[PaperNumbers]")) && fields[3].contains(QStringLiteral("\"tiny_kept\"")) &&
              fields[3].contains(QStringLiteral("outside 1 mm to 5 m a side")))
      << fields[3].toStdString();
}

}  // namespace
}  // namespace qlt::test
