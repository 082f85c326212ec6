// The page set-up dialog on a real X server (Xvfb, started and stopped here), in Japanese and
// in English, on a standard paper and on the user-defined paper with every printer-model item
// on. The screenshots stay in the build folder (tests/print/screenshots); this test checks
// that the window was drawn with every control visible in place and its caption whole.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/xvfb_server.h"

namespace {

using qlt::test::XvfbServer;

struct Control {
  QString name;
  QString parent;
  bool visible = false;
  QRect rect;
  bool fits = true;
};

// More than one colour inside the rectangle: something was drawn there.
bool HasInk(const QImage& image, const QRect& rect) {
  const QRect inside = rect.intersected(image.rect());
  if (inside.isEmpty()) return false;
  const QRgb first = image.pixel(inside.topLeft());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (image.pixel(x, y) != first) return true;
    }
  }
  return false;
}

void CheckShot(const QString& stem, const QSet<QString>& hiddenByDesign) {
  SCOPED_TRACE(stem.toStdString());
  const QImage shot(stem + QStringLiteral(".png"));
  ASSERT_FALSE(shot.isNull());
  QFile file(stem + QStringLiteral(".json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
  EXPECT_EQ(shot.size(), QSize(report[QStringLiteral("width")].toInt(), report[QStringLiteral("height")].toInt()));
  EXPECT_EQ(shot.size(), QSize(743, 665));
  EXPECT_TRUE(HasInk(shot, shot.rect()));

  QHash<QString, Control> controls;
  for (const QJsonValue& value : report[QStringLiteral("controls")].toArray()) {
    const QJsonObject entry = value.toObject();
    Control control;
    control.name = entry[QStringLiteral("name")].toString();
    control.parent = entry[QStringLiteral("parent")].toString();
    control.visible = entry[QStringLiteral("visible")].toBool();
    control.rect = QRect(entry[QStringLiteral("x")].toInt(), entry[QStringLiteral("y")].toInt(),
                         entry[QStringLiteral("width")].toInt(), entry[QStringLiteral("height")].toInt());
    control.fits = entry[QStringLiteral("fits")].toBool();
    controls.insert(control.name, control);
  }
  // Every named control of the dialog is there.
  EXPECT_EQ(controls.size(), 109);
  for (const char* name : {"cmbPrinter", "CoPaper", "piPreview", "sldDensity", "lblUnit(12)", "txtLPitch",
                           "OpOrientation(1)", "udPHeight", "cmdOK", "cmdCancel"}) {
    EXPECT_TRUE(controls.contains(QString::fromLatin1(name))) << name;
  }

  const QRect window(QPoint(0, 0), shot.size());
  for (const Control& control : std::as_const(controls)) {
    const bool hidden = hiddenByDesign.contains(control.name) || hiddenByDesign.contains(control.parent);
    EXPECT_EQ(control.visible, !hidden) << control.name.toStdString();
    if (!control.visible) continue;
    EXPECT_TRUE(window.contains(control.rect)) << control.name.toStdString();
    if (!control.parent.isEmpty()) {
      EXPECT_TRUE(controls.value(control.parent).rect.contains(control.rect)) << control.name.toStdString();
    }
    EXPECT_TRUE(control.fits) << control.name.toStdString() << ": caption cut off";
    EXPECT_TRUE(HasInk(shot, control.rect)) << control.name.toStdString() << ": nothing drawn";
    for (const Control& other : std::as_const(controls)) {
      if (other.name <= control.name || !other.visible || other.parent != control.parent) continue;
      EXPECT_FALSE(control.rect.intersects(other.rect))
          << control.name.toStdString() << " overlaps " << other.name.toStdString();
    }
  }
}

TEST(PageSetupScreenshotTest, DialogDrawnWithEveryControlInPlaceInBothLanguages) {
  XvfbServer server;
  if (!server.problem().isEmpty()) GTEST_SKIP() << "no screenshot: " << server.problem().toStdString();

  const QString folder = QStringLiteral(PAGE_SETUP_SCREENSHOTS);
  ASSERT_TRUE(QDir().mkpath(folder));
  QTemporaryDir settings;
  QProcess shot;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), server.display());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
  environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  shot.setProcessEnvironment(environment);
  shot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  shot.start(QStringLiteral(PAGE_SETUP_SHOT), {folder});
  ASSERT_TRUE(shot.waitForFinished(120000));
  ASSERT_EQ(shot.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(shot.exitCode(), 0);

  // On a standard paper the user size stays out of sight; on the user paper the button that
  // copies the printable area is hidden.
  const QSet<QString> standardPaper{QStringLiteral("chkPaperSize"), QStringLiteral("frPaper2")};
  const QSet<QString> userPaper{QStringLiteral("cmbLabel")};
  for (const char* language : {"ja", "en"}) {
    const QString stem = folder + QStringLiteral("/page_setup_") + QString::fromLatin1(language);
    CheckShot(stem + QStringLiteral("_paper"), standardPaper);
    CheckShot(stem + QStringLiteral("_user_paper"), userPaper);
  }
}

}  // namespace
