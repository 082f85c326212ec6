/*
 * Builds the user's file error messages. FileErrorCause looks an errno value up in a fixed table
 * of paired Japanese and English phrases and otherwise falls back to strerror. The two message
 * builders wrap that cause with the path, using a fixed phrase of their own when the error number
 * is 0. Wherever the code compares the language directly, 1 selects English and every other value
 * gives the Japanese form.
 */
#include "platform/file_error_texts.h"

#include <cerrno>
#include <cstring>

#include "platform/language_text.h"

namespace qlt {

namespace {

// Each entry pairs an errno value with its two phrases. EACCES and EPERM share one text, as do
// EMFILE and ENFILE.
struct CauseEntry {
  int errorNumber;
  const char16_t* japanese;
  const char16_t* english;
};

// The causes a user can act on, in words that say what is wrong; any other error keeps the
// system's own description.
constexpr CauseEntry kCauses[] = {
    {EACCES, u"アクセスが拒否されました", u"permission denied"},
    {EPERM, u"アクセスが拒否されました", u"permission denied"},
    {ENOENT, u"ファイルまたはフォルダーがありません", u"no such file or folder"},
    {ENOTDIR, u"パスの途中にフォルダーでないファイルがあります", u"a part of the path is a file, not a folder"},
    {EISDIR, u"同じ名前のフォルダーがあります", u"a folder of that name exists"},
    {EEXIST, u"使える名前がもうありません", u"no free file name is left"},
    {ENOSPC, u"ディスクの空き容量がありません", u"the disk is full"},
    {EDQUOT, u"ディスクの使用量が上限を超えました", u"the disk quota is used up"},
    {EROFS, u"読み取り専用のファイルシステムです", u"the file system is read-only"},
    {ENAMETOOLONG, u"名前が長すぎます", u"the name is too long"},
    {EIO, u"入出力エラーが発生しました", u"an input/output error occurred"},
    {EMFILE, u"開いているファイルが多すぎます", u"too many files are open"},
    {ENFILE, u"開いているファイルが多すぎます", u"too many files are open"},
};

}  // namespace

// A linear scan in which the first matching entry wins.
QString FileErrorCause(int errorNumber, int language) {
  for (const CauseEntry& entry : kCauses) {
    if (entry.errorNumber == errorNumber) return ByLanguage(language, entry.japanese, entry.english);
  }
  // strerror's text is in the local 8-bit encoding. The Japanese form adds the number, as "システムエラー
  // <n>（<system text>）".
  const QString system = QString::fromLocal8Bit(std::strerror(errorNumber));
  return language == 1 ? system : QStringLiteral("システムエラー %1（%2）").arg(errorNumber).arg(system);
}

QString FileWriteErrorText(const QString& path, int errorNumber, int language) {
  // Error number 0 means no system error applies, so a fixed phrase stands in for the cause.
  const QString cause = errorNumber == 0 ? ByLanguage(language, u"PDF文書を作成できません", u"the PDF document could not be made")
                                         : FileErrorCause(errorNumber, language);
  // Passing both arguments to one arg call substitutes them together, so a "%1" or "%2" inside the
  // path is never replaced by the cause.
  return language == 1 ? QStringLiteral("Cannot write %1: %2").arg(path, cause)
                       : QStringLiteral("%1 に書き込めません：%2").arg(path, cause);
}

QString FolderOpenErrorText(const QString& path, int errorNumber, int language) {
  // Error number 0 is used when no folder-showing program was found, so a fixed phrase replaces
  // the system description.
  const QString cause = errorNumber == 0
                            ? ByLanguage(language, u"フォルダーを表示するプログラムが見つかりません",
                                         u"no program that shows folders was found")
                            : FileErrorCause(errorNumber, language);
  return language == 1 ? QStringLiteral("Cannot open the folder %1: %2").arg(path, cause)
                       : QStringLiteral("フォルダー %1 を開けません：%2").arg(path, cause);
}

}  // namespace qlt
