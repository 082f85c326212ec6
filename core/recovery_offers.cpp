#include "core/recovery_offers.h"

#include <QFileInfo>

#include "core/globals.h"
#include "platform/language_text.h"
#include "platform/message_box.h"

namespace qlt {

std::vector<RecoveryCopy> RecoveryCopiesToOffer(RecoveryProgram program) {
  std::vector<RecoveryCopy> offered;
  for (const RecoveryCopy& copy : RecoveryCopies()) {
    if (copy.program == program) offered.push_back(copy);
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

QString RecoveredDocumentQuestion(const QString& title, RecoveryProgram program, bool fileChanged, int language) {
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
  return recovered + changed + ByLanguage(language, u"保存しますか？", u"Do you want to save it?");
}

QStringList RecoveredDocumentButtons(int language) {
  if (language == 1) return {QStringLiteral("Save"), QStringLiteral("Discard")};
  return {QStringLiteral("保存する"), QStringLiteral("破棄する")};
}

int16_t AskAboutRecoveredDocument(const RecoveryCopy& copy) {
  MessageRequest request;
  request.text = RecoveredDocumentQuestion(copy.title, copy.program, !RecoveryCopyNewerThanFile(copy), LangFlag);
  request.caption = kMessageBoxCaption.toString();
  request.icon = MessageIcon::Question;
  request.buttons = kButtonsSaveDiscard;
  request.buttonTexts = RecoveredDocumentButtons(LangFlag);
  return CurrentMessageSink().show(request);
}

}  // namespace qlt
