#include "content/recovery_question.h"

#include <QFile>
#include <optional>

#include "content/numbering.h"
#include "core/document_file_reader.h"
#include "core/globals.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

// Labels counted from one number to find the last one before the other: more than a print run
// between a crash and the next start holds, and a bound on what a number no run reaches costs.
constexpr int32_t kLabelsCounted = 100'000;

// The parts of the document file at `path`; nothing when it cannot be read.
std::optional<PartRecords> ReadParts(const QString& path) {
  QFile file(path);
  DocumentContents contents;
  if (!file.open(QIODevice::ReadOnly) || ReadDocumentContents(file, contents) != 0) return std::nullopt;
  return std::move(contents.parts);
}

// The last number a run of part n of `parts` from its own number gives before `until`; nothing
// when no run within kLabelsCounted labels reaches it.
std::optional<QString> LastBefore(PartRecords parts, int16_t n, const QString& until) {
  const QString first = *NumberedData(parts[n]);
  QString previous = first;
  for (int32_t label = 2; label <= kLabelsCounted; ++label) {
    QString next = NextNumber(first, parts, n, label);
    if (next == until) return previous;
    previous = std::move(next);
  }
  return std::nullopt;
}

// The part of the file that is the copy's part n: the one of its name and kind (parts removed or
// added since move the others), else the one at the same place when unnamed; -1 for none.
int16_t SamePart(const PartRecords& filed, const PartsRec& part, int16_t n) {
  const int16_t count = CountParts(filed);
  if (!part.sPartsName.isEmpty()) {
    for (int16_t m = 0; m < count; ++m) {
      if (filed[m].sPartsName == part.sPartsName && filed[m].iKind == part.iKind) return m;
    }
    return -1;
  }
  return n < count && filed[n].iKind == part.iKind && filed[n].sPartsName.isEmpty() ? n : int16_t{-1};
}

// Which of the two numbers of the part is behind the other, and what a run from it prints before
// it reaches the other.
void CountAgain(RecoveredNumber& number, const PartRecords& kept, const PartRecords& filed, int16_t n,
                int16_t inFile) {
  using Again = RecoveredNumber::Again;
  if (const std::optional<QString> last = LastBefore(filed, inFile, number.kept)) {
    number = {number.kept, number.filed, Again::kOnDiscard, number.filed, *last};
  } else if (const std::optional<QString> before = LastBefore(kept, n, number.filed)) {
    number = {number.kept, number.filed, Again::kOnSave, number.kept, *before};
  } else {
    number.again = Again::kUncounted;
  }
}

}  // namespace

std::vector<RecoveredNumber> RecoveredNumbersOf(const RecoveryCopy& copy) {
  std::vector<RecoveredNumber> numbers;
  const std::optional<PartRecords> kept = ReadParts(copy.copyPath);
  if (!kept) return numbers;
  const std::optional<PartRecords> filed =
      copy.documentPath.isEmpty() ? std::nullopt : ReadParts(copy.documentPath);
  const int16_t count = CountParts(*kept);
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = (*kept)[n];
    const QString* data = NumberedData(part);
    if (data == nullptr) continue;
    RecoveredNumber number;
    number.kept = *data;
    const int16_t same = filed ? SamePart(*filed, part, n) : int16_t{-1};
    const QString* fileData = same >= 0 ? NumberedData((*filed)[same]) : nullptr;
    if (fileData != nullptr) number.filed = *fileData;
    if (fileData != nullptr && *fileData != *data) CountAgain(number, *kept, *filed, n, same);
    numbers.push_back(std::move(number));
  }
  return numbers;
}

int16_t AskAboutRecoveredDocument(const RecoveryCopy& copy) {
  MessageRequest request;
  request.text = RecoveredDocumentQuestion(copy.title, copy.program, !RecoveryCopyNewerThanFile(copy),
                                           RecoveredNumbersOf(copy), LangFlag);
  request.caption = kMessageBoxCaption.toString();
  request.icon = MessageIcon::Question;
  request.buttons = kButtonsSaveDiscard;
  request.buttonTexts = RecoveredDocumentButtons(LangFlag);
  return CurrentMessageSink().show(request);
}

}  // namespace qlt
