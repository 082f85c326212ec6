#pragma once
// Page records of the user-defined paper beyond what any printer prints (1 mm to 5 m a side) and
// at those bounds: pages of 37.9 km (107,374,182 points), of 72,000 points and of a twentieth of
// a point once printed, and a side of 5000 mm as the page set-up holds it when typed. The size is
// the record's user paper size when it has one, else its label size, as the page set-up stores
// either.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/document.h"
#include "core/page_info.h"
#include "platform/paper_numbers.h"
#include "tests/support/document_parts.h"
#include "tests/support/document_writing.h"

namespace qlt::test {

struct UserPaperSize {
  const char* what;
  bool ownSize;  // the record's user paper size (bPaperSize 1), else its label size
  int32_t width;  // twips
  int32_t height;
  bool taken;
};

inline constexpr UserPaperSize kUserPaperSizes[] = {
    /* 1 */ {"a user paper of 37.9 km", true, 2147483640, 5669, false},
    /* 2 */ {"a label of 72,000 points", false, 1440000, 1440, false},
    /* 3 */ {"a label of a twentieth of a point", false, 1, 1440, false},
    /* 4 */ {"a user paper of 5 m", true, 283464, 5669, true},
    /* 5 */ {"a label of 1 mm", false, 57, 57, true},
    // 5000 mm typed is held as the nearest whole twips, 5000.008 mm; a twip more is beyond.
    /* 6 */ {"a label of 5000 mm as typed", false, 283465, 1440, true},
    /* 7 */ {"a user paper a twip past 5000 mm", true, 283466, 5669, false},
};

// The record asks for the user paper of that size, with a label of 2 x 1 inches when the size is
// the user paper's own.
inline void PutUserPaper(PageInfo& page, const UserPaperSize& size) {
  page.iPaperNo = kUserPaperNumber;
  page.bPaperSize = size.ownSize ? 1 : 0;
  page.lLabelSize_W = size.ownSize ? 2880 : size.width;
  page.lLabelSize_H = size.ownSize ? 1440 : size.height;
  page.lUserPaper_W = size.ownSize ? size.width : 0;
  page.lUserPaper_H = size.ownSize ? size.height : 0;
}

// A document of one box on that user paper of `printer`, written to `path`: whether it was.
inline bool WriteUserPaperDocument(const QString& path, const QString& printer, const UserPaperSize& size) {
  Document doc;
  InitPageInfo(doc, printer, kUserPaperNumber);
  PageInfo page = doc.pageInfo();
  PutUserPaper(page, size);
  doc.setPageInfo(page);
  AppendPart(doc, MakePart(PartKind::kBox, QStringLiteral("Frame"), 0, 10, 10, 20, 20));
  doc.setPath(path);
  return WriteToItsPath(doc) == std::optional<int16_t>(0);
}

}  // namespace qlt::test
