#include "core/widgets/refused_keys.h"

#include <QApplication>
#include <QStatusBar>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

#include "platform/language_text.h"

namespace qlt {

namespace {

constexpr int kStatusMilliseconds = 8000;

void DesktopBeep() { QApplication::beep(); }

RefusedKeyBeep InstalledBeep = DesktopBeep;

// A run of neighbours ("A-Z") when it is long enough to read better so, else its characters.
void AddRun(QStringList& words, char16_t first, char16_t last, int language) {
  if (last - first >= 2) {
    words << QStringLiteral("%1-%2").arg(QChar(first)).arg(QChar(last));
    return;
  }
  for (char16_t c = first; c <= last; ++c) {
    words << (c == u' ' ? ByLanguage(language, u"空白", u"space") : QString(QChar(c)));
  }
}

// The shown form of a character that may not print.
QString Shown(QChar c) {
  if (c.unicode() < 0x20) return QStringLiteral("^%1").arg(QChar(c.unicode() + 0x40));
  return QString(c);
}

}  // namespace

QString AcceptedCharactersText(const std::function<bool(QChar)>& takes, int language) {
  QStringList words;
  // The printable single-byte characters in runs of neighbours: digits, letters, then the marks
  // in code order.
  const auto addTaken = [&](char16_t from, char16_t to) {
    int runStart = -1;
    for (int c = from; c <= to + 1; ++c) {
      const bool taken = c <= to && takes(QChar(static_cast<char16_t>(c)));
      if (taken && runStart < 0) runStart = c;
      if (!taken && runStart >= 0) {
        AddRun(words, static_cast<char16_t>(runStart), static_cast<char16_t>(c - 1), language);
        runStart = -1;
      }
    }
  };
  addTaken(u'0', u'9');
  addTaken(u'A', u'Z');
  addTaken(u'a', u'z');
  for (char16_t c = u' '; c <= u'~'; ++c) {
    if (!QChar(c).isLetterOrNumber() && takes(QChar(c))) AddRun(words, c, c, language);
  }
  if (takes(QChar(u'ｱ'))) words << ByLanguage(language, u"半角カナ", u"half-width katakana");
  if (takes(QChar(u'あ'))) words << ByLanguage(language, u"全角文字", u"full-width characters");
  return words.join(QLatin1Char(' '));
}

QString RefusedKeyText(QChar refused, const QString& accepted, int language) {
  if (accepted.isEmpty()) {
    return language == 1 ? QStringLiteral("\"%1\" cannot be typed here: this box takes no typing").arg(Shown(refused))
                         : QStringLiteral("「%1」は入力できません。この欄には入力できません").arg(Shown(refused));
  }
  return language == 1 ? QStringLiteral("\"%1\" cannot be typed here: this box takes only %2").arg(Shown(refused), accepted)
                       : QStringLiteral("「%1」は入力できません。使える文字: %2").arg(Shown(refused), accepted);
}

QString UnstorableKeyText(QChar refused, int language) {
  return language == 1
             ? QStringLiteral("\"%1\" cannot be kept in a document: its character set has no such character").arg(Shown(refused))
             : QStringLiteral("「%1」は文書に保存できない文字です").arg(Shown(refused));
}

QString TooLongText(int most, int language) {
  if (language != 1) return QStringLiteral("この欄には %1 文字まで入力できます").arg(most);
  return most == 1 ? QStringLiteral("This box takes at most 1 character")
                   : QStringLiteral("This box takes at most %1 characters").arg(most);
}

QString TooManyBytesText(int most, int language) {
  if (language != 1) return QStringLiteral("この欄には %1 バイトまで入力できます（全角文字は 2 バイト）").arg(most);
  return most == 1 ? QStringLiteral("This box takes at most 1 byte (a full-width character counts 2)")
                   : QStringLiteral("This box takes at most %1 bytes (a full-width character counts 2)").arg(most);
}

RefusedKeyBeep SetRefusedKeyBeep(RefusedKeyBeep beep) {
  const RefusedKeyBeep previous = InstalledBeep;
  InstalledBeep = beep != nullptr ? beep : DesktopBeep;
  return previous;
}

void TellRefusedKey(QWidget* box, const QString& why) {
  InstalledBeep();
  if (box == nullptr || why.isEmpty()) return;
  if (auto* status = box->window()->findChild<QStatusBar*>()) {
    status->showMessage(why, kStatusMilliseconds);
    return;
  }
  QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), why, box);
}

}  // namespace qlt
