#include "light/query_unload.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/path_parts.h"
#include "core/settings_values.h"
#include "core/temp_files.h"
#include "light/light_document.h"
#include "platform/message_box.h"

namespace qlt::light {

bool QueryUnload(const QString& dialogFileName) {
  if (ShowMessage(119, kButtonsOkCancel) == kAnswerCancel) return false;
  if (HasDocumentToWrite() && SaveDocument() != 0) ShowMessage(53, kButtonsOk);
  // A setting that cannot be written is lost; the others and the clean-up still follow.
  WriteSettingText(kSettingLanguage.name, QString::number(LangFlag));
  WriteSettingText(kSettingStarting, QStringLiteral("0"));
  if (!dialogFileName.isEmpty()) {
    QString folder;
    SplitPath(dialogFileName, folder, 1);
    WriteSettingText(kSettingPath, folder);
  }
  ClearTmpFolder();
  return true;
}

}  // namespace qlt::light
