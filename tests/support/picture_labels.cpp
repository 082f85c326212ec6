#include "tests/support/picture_labels.h"

#include "core/document.h"
#include "core/page_info.h"
#include "platform/pdf_printer.h"
#include "tests/platform/picture/large_png.h"
#include "tests/platform/picture/huge_metafiles.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/document_writing.h"

namespace qlt::test {

namespace {

constexpr double kTenCentimetres = 5669;      // twips
constexpr double kFifteenCentimetres = 8504;  // twips
constexpr int16_t kA4 = 9;
constexpr int32_t kA4Width = 11906;  // twips
constexpr int32_t kA4Height = 16838;

}  // namespace

QByteArray SquarePicturePng(int side) { return LargeGreyPng(side, side, {0, 0, side / 2, side / 2}); }

std::vector<PartsRec> PictureLabelParts(int count, const QByteArray& picture) {
  std::vector<PartsRec> parts;
  for (int i = 0; i < count; ++i) {
    PartsRec part = MakePart(PartKind::kImage, QStringLiteral("PIC%1").arg(i + 1), static_cast<int16_t>(i),
                             100 + 50 * (i % 10), 100 + 50 * (i / 10), kTenCentimetres, kTenCentimetres);
    part.iImageNo = static_cast<int16_t>(i);
    part.embedded = picture;
    parts.push_back(part);
  }
  return parts;
}

PartsRec TurnedMetafilePart() {
  PartsRec part = MakePart(PartKind::kImage, QStringLiteral("TURNED"), 0, 100, 100, kFifteenCentimetres,
                           kFifteenCentimetres);
  part.iRotation = 29696;
  part.embedded = HugeBoxRectangles().bytes();
  return part;
}

bool WriteA4Label(const QString& path, const std::vector<PartsRec>& parts) {
  Document doc;
  InitPageInfo(doc, PdfPrinter::name(), kA4);
  // One label the size of the page.
  PageInfo page = doc.pageInfo();
  page.lLabelSize_W = kA4Width;
  page.lLabelSize_H = kA4Height;
  doc.setPageInfo(page);
  PutParts(doc, parts);
  doc.setPath(path);
  return WriteToItsPath(doc) == std::optional<int16_t>(0);
}

}  // namespace qlt::test
