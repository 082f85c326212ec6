#include "core/part_kind_names.h"

#include <QStringView>

#include "core/parts_rec.h"

namespace qlt {

namespace {

struct KindName {
  int16_t kind;
  int16_t textFace;
  QStringView japanese;
  QStringView english;
};

constexpr KindName kNames[] = {
    {PartKind::kText, TextFace::kPlain, u"文字", u"Text"},
    {PartKind::kText, TextFace::kDotFont, u"外字フォント", u"External character font"},
    {PartKind::kText, TextFace::kGs1Assist, u"EAN128アシスト", u"EAN128 Assist"},
    {PartKind::kBarcode, TextFace::kPlain, u"バーコード", u"Barcode"},
    {PartKind::kImage, TextFace::kPlain, u"イメージ", u"Image"},
    {PartKind::kBar2D, TextFace::kPlain, u"２次元コード", u"2D Code"},
    {PartKind::kLine, TextFace::kPlain, u"直線", u"Line"},
    {PartKind::kBox, TextFace::kPlain, u"四角", u"Box"},
    {PartKind::kCircle, TextFace::kPlain, u"円", u"Circle"},
    {PartKind::kOle, TextFace::kPlain, u"OLEオブジェクト", u"OLE Object"},
};

}  // namespace

QString PartKindName(int16_t kind, int16_t langFlag, int16_t textFace) {
  if (kind != PartKind::kText) textFace = TextFace::kPlain;
  for (const KindName& name : kNames) {
    if (name.kind == kind && name.textFace == textFace) return (langFlag == 0 ? name.japanese : name.english).toString();
  }
  return {};
}

}  // namespace qlt
