/*
 * Builds the warning with the path put in place of %1, in English for language 1 and in Japanese
 * for any other value.
 */
#include "core/unwritable_name_notice.h"

namespace qlt {

QString NameNotWrittenText(const QString& path, int language) {
  if (language == 1) {
    return QStringLiteral("%1 is no longer the file that was opened or chosen, or it is not a regular file: "
                          "nothing was written under that name. Choose where to save.")
        .arg(path);
  }
  return QStringLiteral("%1 は開いた時または選んだ時のファイルではなくなっているか、通常のファイルではありません。"
                        "その名前には書き込んでいません。保存先を選んでください。")
      .arg(path);
}

}  // namespace qlt
