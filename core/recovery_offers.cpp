#include "core/recovery_offers.h"

#include <QFileInfo>

#include "platform/language_text.h"

namespace qlt {

namespace {

// The file a path names, links resolved; the path made absolute when the file is missing.
QString SameFile(const QString& path) {
  const QFileInfo file(path);
  const QString canonical = file.canonicalFilePath();
  return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

// "SN-10 to SN-12", or the one number when the run is one label long.
QString AgainRange(const RecoveredNumber& number, int language) {
  if (number.lastAgain == number.firstAgain) return number.firstAgain;
  return ByLanguage(language, u"%1から%2まで", u"%1 to %2").arg(number.firstAgain, number.lastAgain);
}

QString Joined(const QStringList& items, int language) { return items.join(ByLanguage(language, u"、", u", ")); }

// What the copy's numbered parts go on from; empty where it holds no numbers.
QString KeptSentence(std::span<const RecoveredNumber> numbers, int language) {
  if (numbers.empty()) return {};
  QStringList kept;
  for (const RecoveredNumber& number : numbers) kept << number.kept;
  return ByLanguage(language, u"連番は%1から続きます。",
                    kept.size() == 1 ? u"Its serial number goes on from %1. " : u"Its serial numbers go on from %1. ")
      .arg(Joined(kept, language));
}

// The numbers the answer prints again; empty where it prints none again.
QString AgainSentence(std::span<const RecoveredNumber> numbers, RecoveredNumber::Again answer, int language) {
  QStringList again;
  bool oneNumber = true;
  for (const RecoveredNumber& number : numbers) {
    if (number.again != answer) continue;
    again << AgainRange(number, language);
    oneNumber = oneNumber && number.lastAgain == number.firstAgain;
  }
  if (again.isEmpty()) return {};
  oneNumber = oneNumber && again.size() == 1;
  const bool discard = answer == RecoveredNumber::Again::kOnDiscard;
  if (language != 1) {
    return QStringLiteral("%1すると、連番%2をもう一度印刷します。")
        .arg(discard ? QStringLiteral("破棄") : QStringLiteral("保存"), Joined(again, language));
  }
  return QStringLiteral("%1 it prints the serial %2 %3 again. ")
      .arg(discard ? QStringLiteral("Discarding") : QStringLiteral("Saving"),
           oneNumber ? QStringLiteral("number") : QStringLiteral("numbers"), Joined(again, language));
}

// What the file's numbered parts go on from where no run of the part counts from one to the
// other; empty where there are none.
QString UncountedSentence(std::span<const RecoveredNumber> numbers, int language) {
  QStringList filed;
  for (const RecoveredNumber& number : numbers) {
    if (number.again == RecoveredNumber::Again::kUncounted) filed << number.filed;
  }
  if (filed.isEmpty()) return {};
  return ByLanguage(language, u"ファイルの連番は%1から続きます。", u"Its file's serial numbers go on from %1. ")
      .arg(Joined(filed, language));
}

QString AgainSentences(std::span<const RecoveredNumber> numbers, int language) {
  return AgainSentence(numbers, RecoveredNumber::Again::kOnDiscard, language) +
         AgainSentence(numbers, RecoveredNumber::Again::kOnSave, language) + UncountedSentence(numbers, language);
}

}  // namespace

std::vector<RecoveryCopy> RecoveryCopiesToOffer(RecoveryProgram program) {
  std::vector<RecoveryCopy> offered;
  for (const RecoveryCopy& copy : RecoveryCopies()) {
    if (copy.program == program && !RecoveryCopyInUse(copy)) offered.push_back(copy);
  }
  return offered;
}

std::vector<RecoveryCopy> RecoveryCopiesOfFile(const QString& path) {
  std::vector<RecoveryCopy> offered;
  if (path.isEmpty()) return offered;
  const QString file = SameFile(path);
  for (const RecoveryCopy& copy : RecoveryCopies()) {
    if (!copy.documentPath.isEmpty() && SameFile(copy.documentPath) == file && !RecoveryCopyInUse(copy)) {
      offered.push_back(copy);
    }
  }
  return offered;
}

bool RecoveryCopyNewerThanFile(const RecoveryCopy& copy) {
  if (copy.documentPath.isEmpty()) return true;
  const QFileInfo file(copy.documentPath);
  if (!file.exists()) return true;
  // A file written in the same instant as the copy may still lack what the copy holds.
  return file.lastModified() <= QFileInfo(copy.copyPath).lastModified();
}

QString RecoveredDocumentQuestion(const QString& title, RecoveryProgram program, bool fileChanged,
                                  std::span<const RecoveredNumber> numbers, int language) {
  const QString name = program == RecoveryProgram::kLight ? QStringLiteral("Quillet Light") : QStringLiteral("Quillet");
  const QString recovered = ByLanguage(language, u"「%1」を%2の予期しない終了から復元しました。",
                                       u"\"%1\" was recovered from an unexpected end of %2. ")
                                .arg(title, name);
  const QString changed =
      fileChanged ? ByLanguage(language,
                               u"そのファイルはその後に変更されています。復元したドキュメントで上書きすると、その変更は失われます。",
                               u"Its file has been changed since; saving the recovered document over it replaces those "
                               u"changes. ")
                  : QString();
  return recovered + KeptSentence(numbers, language) + changed + AgainSentences(numbers, language) +
         ByLanguage(language, u"保存しますか？", u"Do you want to save it?");
}

QStringList RecoveredDocumentButtons(int language) {
  if (language == 1) return {QStringLiteral("Save"), QStringLiteral("Discard")};
  return {QStringLiteral("保存する"), QStringLiteral("破棄する")};
}

}  // namespace qlt
