#include "server/parts_members.h"

#include <QFile>
#include <cmath>
#include <utility>

#include "core/document.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "platform/picture/picture_file.h"
#include "platform/picture/picture_limits.h"
#include "platform/regular_file.h"
#include "render/image_part_pictures.h"
#include "server/collection_object.h"
#include "server/part_data.h"

namespace qlt::server {

namespace {

constexpr double kLargestSpace = 10000;

// The kind of a part as GetInf lists it: 2D codes and images change places.
QString ListedKind(int16_t kind) {
  switch (kind) {
    case PartKind::kText: return QStringLiteral("1");
    case PartKind::kBarcode: return QStringLiteral("2");
    case PartKind::kBar2D: return QStringLiteral("3");
    case PartKind::kImage: return QStringLiteral("4");
    default: return {};
  }
}

Value VariableDataLength(const PartsRec& part) {
  switch (part.iKind) {
    case PartKind::kText: return part.iVarLen[0];
    case PartKind::kBarcode: return part.iBarVarLen;
    case PartKind::kBar2D: return part.iBar2DVarLen;
    default: return QString();
  }
}

// The text's font height and width in points (0 x 0 keeps them) and its character spacing
// (missing keeps it), as TTFont answers: -3 for a part that is no text, -4 for a size out of
// range, -5 for a spacing out of range or no number; what was taken before a refusal stays.
int16_t SetTextFont(PartsRec& part, double height, double width, const Value& space) {
  if (part.iKind != PartKind::kText) return -3;
  if (height != 0 || width != 0) {
    if (!(height >= 1 && height <= 72 && width >= 0 && width <= 72)) return -4;
    part.dFontSize_Y = height;
    part.dFontSize_X = width;
    part.iFontWidthSet = width == 0 ? 0 : 1;
  }
  if (IsMissing(space)) return 0;
  double spacing = 0;
  try {
    spacing = ToDouble(space);
  } catch (const AutomationError&) {
    return -5;
  }
  if (!(std::fabs(spacing) <= kLargestSpace)) return -5;
  part.dCharSpace = spacing;
  return 0;
}

}  // namespace

QString PrintData(Document& doc, const QString& valName, const std::optional<QString>& data) {
  const int16_t n = FindPartByName(doc, valName);
  if (n == -1) return QStringLiteral("-2");
  if (!data) return ReadPrintData(doc, n);
  if (!CheckPrintData(doc, n, valName, *data)) return QStringLiteral("-3");
  StorePrintData(doc, n, *data);
  return QStringLiteral("0");
}

int16_t Visible(Document& doc, const QString& valName, bool printFlg) {
  const int16_t n = FindPartByName(doc, valName);
  if (n == -1) return -2;
  doc.editPart(n, UndoChoice::kNoStep, [printFlg](PartsRec& part) { part.iNoPrint = printFlg ? 0 : 1; });
  return 0;
}

int16_t TTFont(Document& doc, const QString& valName, double height, double width, const Value& space) {
  const int16_t n = FindPartByName(doc, valName);
  if (n == -1) return -2;
  int16_t result = 0;
  doc.editPart(n, UndoChoice::kNoStep,
               [&](PartsRec& part) { result = SetTextFont(part, height, width, space); });
  return result;
}

int16_t ImageFile(Document& doc, const QString& valName, const QString& fileName) {
  const int16_t n = FindPartByName(doc, valName);
  if (n == -1) return -2;
  if (!IsRegularFile(fileName)) return -4;
  if (std::as_const(doc).part(n).iKind != PartKind::kImage) return -3;
  // Every file is tried, whatever its ending and its case: a picture that cannot be read is
  // refused here rather than left out of every label printed.
  // The file is read once; the part keeps its old picture when it cannot be.
  QFile file(fileName);
  if (!OpenRegularFile(file) || file.size() > kMaxPictureFileBytes) return -5;
  const QByteArray bytes = file.readAll();
  // Read through at the fewest pixels: every byte is decoded, few are kept.
  if (DecodePicture(bytes, 0, QSize(1, 1)).isNull()) return -5;
  doc.editPart(n, UndoChoice::kNoStep, [&](PartsRec& part) {
    part.dSize_W = 0;
    part.dSize_H = 0;
    TakePictureBytes(doc, part, bytes);
    LoadImageParts(doc, part, doc.pageInfo().iDPI);
  });
  return 0;
}

int16_t GetInf(const Document& doc, CollectionObject& valInf) {
  bool named = false;
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = doc.part(n);
    const QString name = TrimNull(part.sPartsName);
    if (name.isEmpty()) continue;
    named = true;
    auto* entry = new CollectionObject;
    const DispatchRef held(entry);
    entry->add(name);
    const QString kind = ListedKind(part.iKind);
    if (!kind.isEmpty()) entry->add(kind);
    entry->add(TrimNull(part.sComment));
    if (!kind.isEmpty()) entry->add(VariableDataLength(part));
    entry->add(part.iFixLength);
    valInf.add(held);
  }
  return named ? 0 : -2;
}

}  // namespace qlt::server
