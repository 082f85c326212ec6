#include "render/print_error_texts.h"

#include <QLocale>

#include "core/fixed_text.h"
#include "core/globals.h"
#include "render/image_part_pictures.h"
#include "render/symbol_refusal_reasons.h"

namespace qlt {

namespace {

QString ByLanguage(const QString& japanese, const QString& english) { return LangFlag == 1 ? english : japanese; }

}  // namespace

QString ErrorPartName(const PartsRec& part, int16_t n) {
  const QString name = TrimNull(part.sPartsName);
  return name.isEmpty() ? QString::number(n + 1) : name;
}

QString PictureErrorText(const PartsRec& part, int16_t n) {
  const QString name = ErrorPartName(part, n);
  // Why, where it is known: data the part's symbol cannot hold.
  if (const std::optional<QString> reason = SymbolRefusalReason(part)) {
    return ByLanguage(QStringLiteral("部品「%1」の画像を作成できません。%2。"),
                      QStringLiteral("The picture of part \"%1\" could not be made: %2."))
        .arg(name, *reason);
  }
  return ByLanguage(QStringLiteral("部品「%1」の画像を作成できません。").arg(name),
                    QStringLiteral("The picture of part \"%1\" could not be made.").arg(name));
}

QString PictureBoundErrorText(const PartsRec& part, int16_t n, int64_t pixels) {
  const QLocale numbers(QLocale::English);
  return ByLanguage(QStringLiteral("部品「%1」の画像を作成できません。ラベルの画像が合わせて %2 ピクセルになります。"
                                   "ラベル 1 枚の画像は %3 ピクセルまでです。"),
                    QStringLiteral("The picture of part \"%1\" could not be made: the pictures of the label would take "
                                   "%2 pixels together, and a label's pictures take at most %3."))
      .arg(ErrorPartName(part, n), numbers.toString(qlonglong{pixels}), numbers.toString(qlonglong{kMaxLabelPicturePixels}));
}

QString MatrixPastLargestSymbolReason() {
  return ByLanguage(QStringLiteral("データが最大のシンボルにも入りきりません"),
                    QStringLiteral("its data is more than the largest symbol holds"));
}

QString FontErrorText(const PartsRec& part, int16_t n, const QString& fontName) {
  const QString name = ErrorPartName(part, n);
  const QString font = TrimNull(fontName);
  return ByLanguage(
      QStringLiteral("部品「%1」の文字を印刷できません。フォント「%2」にもほかのインストールされたフォントにもその文字がありません。")
          .arg(name, font),
      QStringLiteral("The text of part \"%1\" cannot be printed: neither the font \"%2\" nor any other installed font "
                     "has its characters.")
          .arg(name, font));
}

QString OverflowErrorText() {
  return ByLanguage(QStringLiteral("オーバーフローしました。"), QStringLiteral("Overflow"));
}

QString DivisionByZeroErrorText() {
  return ByLanguage(QStringLiteral("0 で除算しました。"), QStringLiteral("Division by zero"));
}

QString InvalidPageErrorText() {
  return ByLanguage(QStringLiteral("プロシージャの呼び出し、または引数が不正です。"),
                    QStringLiteral("Invalid procedure call or argument"));
}

}  // namespace qlt
