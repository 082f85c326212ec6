#include "core/page_file.h"

#include <QFile>
#include <utility>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_record_file.h"
#include "core/user_paper_bounds.h"
#include "platform/regular_file.h"
#include "platform/replacing_file.h"

namespace qlt {

int16_t ReadPageFile(const QString& path, Document& doc, QString* refusal) {
  QFile file(path);
  if (!OpenRegularFile(file)) return -1;
  const std::optional<PageInfo> page = DecodePageLayoutB(file.read(kPageRecordBytes));
  if (!page) return -2;
  if (!UserPaperWithinBounds(*page)) {
    if (refusal != nullptr) *refusal = UserPaperRefusalText(*page, LangFlag);
    return -2;
  }
  doc.setPageInfo(*page);
  return 0;
}

int16_t WritePageFile(const QString& path, const Document& doc, std::optional<NameState> expected) {
  if (!expected) expected = NameStateOf(path);
  if (!NameTakesAFile(*expected)) return kNameNotWritten;
  const QByteArray bytes = EncodePageLayoutB(WithKeptPaperNumber(doc.pageInfo()));
  // Written beside the old file and renamed over the name, so a failed save keeps the old one.
  ReplacingFile file(path, expected);
  if (!file.open()) return -1;
  if (file.device()->write(bytes) != bytes.size()) return -2;
  switch (file.commit()) {
    case ReplacingFile::Result::kWritten: return 0;
    case ReplacingFile::Result::kNameChanged: return kNameNotWritten;
    case ReplacingFile::Result::kFailed: break;
  }
  return -2;
}

}  // namespace qlt
