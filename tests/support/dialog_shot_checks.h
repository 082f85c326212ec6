#pragma once
// The checks of a window's screenshot written by a shot program (dialog_shot.h): the window was
// drawn, fits its screen with a title bar above it, every visible named control lies within the
// window and its parent, shows something, has its caption whole and does not overlap a sibling;
// no widget reaches out of the window; and the window speaks one language only.

#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot.h"

namespace qlt::test {

struct ShotControl {
  QString name;
  QString parent;
  bool visible = false;
  QRect rect;
  bool fits = true;
  bool blank = false;  // a label without text or frame, or an empty status bar: nothing to draw
};

// Any widget shown, named or not: where it lies (empty inside a scrolled view), the name it
// goes by (its own or that of the named widget holding it) and the texts it shows.
struct ShotWidget {
  QString owner;
  QString className;
  QRect rect;
  QStringList texts;
};

struct DialogShot {
  QImage image;
  QSize size;     // of the window, as the program measured it, in the screenshot's pixels
  QRect placed;   // where the window lay on its screen
  QRect screen;   // the screen's extent
  double scale = 1;
  QString title;
  QHash<QString, ShotControl> controls;
  std::vector<ShotWidget> widgets;
};

inline QRect ShotRect(const QJsonObject& entry) {
  return QRect(entry[QStringLiteral("x")].toInt(), entry[QStringLiteral("y")].toInt(),
               entry[QStringLiteral("width")].toInt(), entry[QStringLiteral("height")].toInt());
}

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
  shot.placed = QRect(QPoint(report[QStringLiteral("x")].toInt(), report[QStringLiteral("y")].toInt()), shot.size);
  shot.screen = ShotRect(report[QStringLiteral("screen")].toObject());
  shot.scale = report[QStringLiteral("scale")].toDouble(1);
  shot.title = report[QStringLiteral("title")].toString();
  for (const QJsonValue& value : report[QStringLiteral("controls")].toArray()) {
    const QJsonObject entry = value.toObject();
    ShotControl control;
    control.name = entry[QStringLiteral("name")].toString();
    control.parent = entry[QStringLiteral("parent")].toString();
    control.visible = entry[QStringLiteral("visible")].toBool();
    control.rect = ShotRect(entry);
    control.fits = entry[QStringLiteral("fits")].toBool();
    control.blank = entry[QStringLiteral("blank")].toBool();
    shot.controls.insert(control.name, control);
  }
  for (const QJsonValue& value : report[QStringLiteral("widgets")].toArray()) {
    const QJsonObject entry = value.toObject();
    ShotWidget widget;
    widget.owner = entry[QStringLiteral("owner")].toString();
    widget.className = entry[QStringLiteral("class")].toString();
    if (entry.contains(QStringLiteral("x"))) widget.rect = ShotRect(entry);
    for (const QJsonValue& text : entry[QStringLiteral("texts")].toArray()) widget.texts << text.toString();
    shot.widgets.push_back(widget);
  }
  return shot;
}

// <folder>/<objectName>_<language>_<scale>[_<state>], as the shot programs name their files.
inline QString ShotFile(const QString& folder, const QString& objectName, const char* language, const char* scale,
                        const QString& state = {}) {
  QString stem = folder + u'/' + objectName + u'_' + QLatin1String(language) + u'_' + QLatin1String(scale);
  if (!state.isEmpty()) stem += u'_' + state;
  return stem;
}

// The room a window manager's title bar and frame take around a window, in device-independent
// pixels: the window must fit its screen with them.
inline constexpr int kTitleBarRoom = 32;
inline constexpr int kFrameRoom = 8;

// The window, with a title bar and frame around it, fits its screen, and no widget of it lies
// outside it (the widgets inside a scrolled view excepted, which reach as far as they scroll).
inline void CheckFitsItsScreen(const DialogShot& shot) {
  const int titleBar = static_cast<int>(kTitleBarRoom * shot.scale);
  const int frame = static_cast<int>(kFrameRoom * shot.scale);
  EXPECT_LE(shot.size.width() + 2 * frame, shot.screen.width()) << "wider than the screen";
  EXPECT_LE(shot.size.height() + titleBar + frame, shot.screen.height()) << "taller than the screen";
  const QRect window(QPoint(0, 0), shot.size);
  for (const ShotWidget& widget : shot.widgets) {
    if (widget.rect.isNull()) continue;
    EXPECT_TRUE(window.contains(widget.rect))
        << widget.owner.toStdString() << " (" << widget.className.toStdString() << ") lies outside the window at "
        << widget.rect.x() << "," << widget.rect.y() << " " << widget.rect.width() << "x" << widget.rect.height();
  }
}

// Whether a character belongs to Japanese writing: kana, kanji, the ideographic space and
// punctuation, and the full-width and half-width forms.
inline bool IsJapaneseChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
         (u >= 0xFF00 && u <= 0xFFEF);
}

inline bool HasJapanese(const QString& text) {
  for (const QChar c : text) {
    if (IsJapaneseChar(c)) return true;
  }
  return false;
}

// Words that the Japanese interface shows as they are: names of the programs and their maker,
// of symbologies, standards and other programs, units and marks. Words in capitals are
// abbreviations (QR, EAN128, FNC1, STX, OLE, OK) and pass too. A Japanese text without a Japanese
// character that holds any other word of two or more Latin letters is English.
inline bool IsNeutralWord(const QString& word) {
  using namespace Qt::StringLiterals;
  static const QSet<QString> words = {
      // the programs, their maker, the version, the interface's own language choice
      u"Quillet"_s, u"Light"_s, u"Version"_s, u"International"_s, u"Japanese"_s, u"English"_s,
      u"Microsoft"_s, u"Access"_s, u"Excel"_s,
      // symbologies and their parts
      u"Code"_s, u"QRCode"_s, u"MicroQR"_s, u"Model1"_s, u"Model2"_s, u"Codabar"_s, u"Interleaved"_s,
      u"Industrial"_s,
      u"DataMatrix"_s, u"Composite"_s, u"Limited"_s, u"Expanded"_s, u"Stacked"_s, u"Omnidirectional"_s,
      u"Truncated"_s, u"Truncate"_s, u"Luhn"_s, u"Weight2"_s, u"Weight3"_s, u"CheckDR"_s, u"CheckDSR"_s,
      u"Twain"_s, u"Ver"_s,
      // units and marks
      u"mm"_s, u"inch"_s, u"dot"_s, u"dots"_s, u"dpi"_s, u"pt"_s,
  };
  return words.contains(word) || word == word.toUpper();
}

// The first English word of a text of the Japanese interface; empty when it has none. A name in
// square brackets (the document's, in a window's title) is the user's and is left out.
inline QString EnglishWord(QString text) {
  if (HasJapanese(text)) return {};
  static const QRegularExpression bracketed(QStringLiteral("\\[[^\\]]*\\]"));
  text.remove(bracketed);
  static const QRegularExpression word(QStringLiteral("\\b[A-Za-z][A-Za-z0-9-]+"));
  for (QRegularExpressionMatchIterator it = word.globalMatch(text); it.hasNext();) {
    const QString found = it.next().captured();
    if (!IsNeutralWord(found)) return found;
  }
  return {};
}

// In English no Japanese text, in Japanese no English one, outside the widgets named in `data`
// (fonts, printers and papers of the machine, the document's own data), which show what they
// hold. `sameInBoth` names the English texts that a window shows in both languages because its
// design gives them so, one text for both.
inline void CheckOneLanguage(const DialogShot& shot, const QString& language, const QSet<QString>& data = {},
                             const QSet<QString>& sameInBoth = {}) {
  const bool english = language == u"en";
  for (const ShotWidget& widget : shot.widgets) {
    if (data.contains(widget.owner)) continue;
    for (const QString& text : widget.texts) {
      if (!english && sameInBoth.contains(text)) continue;
      if (english) {
        EXPECT_FALSE(HasJapanese(text)) << widget.owner.toStdString() << " (" << widget.className.toStdString()
                                        << ") shows Japanese in English: " << text.toStdString();
      } else {
        const QString word = EnglishWord(text);
        EXPECT_TRUE(word.isEmpty()) << widget.owner.toStdString() << " (" << widget.className.toStdString()
                                    << ") shows English in Japanese: " << text.toStdString();
      }
    }
  }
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

// What every screenshot of a window is held to: read, drawn, within its screen, in one
// language. The shot read, for the checks of its own.
inline DialogShot CheckShotWindow(const QString& stem, const char* language, const QSet<QString>& data = {},
                                  const QSet<QString>& sameInBoth = {}) {
  SCOPED_TRACE(stem.toStdString());
  DialogShot shot = ReadDialogShot(stem);
  EXPECT_FALSE(shot.image.isNull()) << "no screenshot";
  if (shot.image.isNull()) return shot;
  EXPECT_EQ(shot.image.size(), shot.size);
  EXPECT_TRUE(HasInk(shot.image, shot.image.rect()));
  CheckFitsItsScreen(shot);
  CheckOneLanguage(shot, QLatin1String(language), data, sameInBoth);
  return shot;
}

}  // namespace qlt::test
