#pragma once
// The checks of a dialog's screenshot written by a shot program (dialog_shot.h): the window
// was drawn, and every visible named control lies within the window and its parent, shows
// something, has its caption whole and does not overlap a sibling.

#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

namespace qlt::test {

struct ShotControl {
  QString name;
  QString parent;
  bool visible = false;
  QRect rect;
  bool fits = true;
  bool blank = false;  // a label without text or frame, or an empty status bar: nothing to draw
};

struct DialogShot {
  QImage image;
  QSize size;  // of the window, as the program measured it
  QString title;
  QHash<QString, ShotControl> controls;
};

// More than one colour inside the rectangle: something was drawn there.
inline bool HasInk(const QImage& image, const QRect& rect) {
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

// <stem>.png and <stem>.json; an empty image when either is missing.
inline DialogShot ReadDialogShot(const QString& stem) {
  DialogShot shot;
  QFile file(stem + QStringLiteral(".json"));
  if (!file.open(QIODevice::ReadOnly)) return shot;
  shot.image = QImage(stem + QStringLiteral(".png"));
  const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
  shot.size = QSize(report[QStringLiteral("width")].toInt(), report[QStringLiteral("height")].toInt());
  shot.title = report[QStringLiteral("title")].toString();
  for (const QJsonValue& value : report[QStringLiteral("controls")].toArray()) {
    const QJsonObject entry = value.toObject();
    ShotControl control;
    control.name = entry[QStringLiteral("name")].toString();
    control.parent = entry[QStringLiteral("parent")].toString();
    control.visible = entry[QStringLiteral("visible")].toBool();
    control.rect = QRect(entry[QStringLiteral("x")].toInt(), entry[QStringLiteral("y")].toInt(),
                         entry[QStringLiteral("width")].toInt(), entry[QStringLiteral("height")].toInt());
    control.fits = entry[QStringLiteral("fits")].toBool();
    control.blank = entry[QStringLiteral("blank")].toBool();
    shot.controls.insert(control.name, control);
  }
  return shot;
}

// Controls named in `hiddenByDesign`, or inside one so named, must be hidden; every other one
// visible and drawn in place.
inline void CheckShotControls(const DialogShot& shot, const QSet<QString>& hiddenByDesign) {
  const QRect window(QPoint(0, 0), shot.image.size());
  for (const ShotControl& control : std::as_const(shot.controls)) {
    const bool hidden = hiddenByDesign.contains(control.name) || hiddenByDesign.contains(control.parent);
    EXPECT_EQ(control.visible, !hidden) << control.name.toStdString();
    if (!control.visible) continue;
    EXPECT_TRUE(window.contains(control.rect)) << control.name.toStdString();
    if (!control.parent.isEmpty()) {
      EXPECT_TRUE(shot.controls.value(control.parent).rect.contains(control.rect)) << control.name.toStdString();
    }
    EXPECT_TRUE(control.fits) << control.name.toStdString() << ": caption cut off";
    EXPECT_TRUE(HasInk(shot.image, control.rect)) << control.name.toStdString() << ": nothing drawn";
    for (const ShotControl& other : std::as_const(shot.controls)) {
      if (other.name <= control.name || !other.visible || other.parent != control.parent) continue;
      EXPECT_FALSE(control.rect.intersects(other.rect))
          << control.name.toStdString() << " overlaps " << other.name.toStdString();
    }
  }
}

}  // namespace qlt::test
