// The human-readable line of a Code 128 symbol: the text of the style in place of the data.

#include <gtest/gtest.h>

#include <QImage>
#include <optional>

#include "symbology/linear/linear_symbol.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(Code128HumanText, Code128TextOfTheStyleShowsInModes2And4) {
  const auto code128 = [](int mode, std::optional<QString> text) {
    LinearStyle style;
    style.narrow = 2;
    style.height = 40;
    style.humanMode = mode;
    style.humanText = std::move(text);
    style.face = u"Arial"_s;
    style.fontHeight = -30;
    style.dpi = 300;
    const LinearType type{.symbology = LinearSymbology::Code128, .variant = 2};
    return Picture(Encode(type, u"@<FNC1>0104912345678904"_s, style), style).convertToFormat(QImage::Format_RGB32);
  };
  const QString bracketedText = u"(01)04912345678904"_s;
  const QImage plain = code128(2, std::nullopt);  // no text given: the data itself
  const QImage bracketed = code128(2, bracketedText);
  EXPECT_NE(bracketed, plain);
  EXPECT_EQ(code128(2, std::nullopt), plain);
  EXPECT_EQ(code128(1, bracketedText), plain);  // modes 1 and 3 show the data
  EXPECT_EQ(code128(2, bracketedText), bracketed);
  EXPECT_EQ(code128(4, bracketedText).size(), bracketed.size());
  EXPECT_NE(code128(4, bracketedText), bracketed);  // the same line above the bars
}

}  // namespace
}  // namespace qlt
