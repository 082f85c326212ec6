#include "render/print_error_texts.h"

#include "core/fixed_text.h"
#include "core/globals.h"

namespace qlt {

namespace {

QString ByLanguage(const QString& japanese, const QString& english) { return LangFlag == 1 ? english : japanese; }

}  // namespace

QString PictureErrorText(const PartsRec& part, int16_t n) {
  QString name = TrimNull(part.sPartsName);
  if (name.isEmpty()) name = QString::number(n + 1);
  return ByLanguage(QStringLiteral("部品「%1」の画像を作成できません。").arg(name),
                    QStringLiteral("The picture of part \"%1\" could not be made.").arg(name));
}

QString OverflowErrorText() {
  return ByLanguage(QStringLiteral("オーバーフローしました。"), QStringLiteral("Overflow"));
}

QString InvalidPageErrorText() {
  return ByLanguage(QStringLiteral("プロシージャの呼び出し、または引数が不正です。"),
                    QStringLiteral("Invalid procedure call or argument"));
}

}  // namespace qlt
