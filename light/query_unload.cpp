#include "light/query_unload.h"

#include <cstdio>

#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/path_parts.h"
#include "core/recovery_copies.h"
#include "core/settings_values.h"
#include "core/temp_files.h"
#include "light/light_document.h"
#include "platform/message_box.h"

namespace qlt::light {

bool QueryUnload(Document& doc, const QString& dialogFileName) {
  if (ShowMessage(119, kButtonsOkCancel) == kAnswerCancel) return false;
  EndProgram(doc, dialogFileName, true);
  return true;
}

void WriteBack(Document& doc, const QString& dialogFileName, bool askable) {
  // The copies kept earlier in this run (after a print, or by an earlier write-back) hold the
  // numbers the prints moved on: they go only once what supersedes them is on the disk, so that a
  // crash in between loses nothing, and stay when nothing could.
  if (HasDocumentToWrite(doc) && (askable ? SaveDocument(doc) : SaveDocumentUnasked(doc).value_or(-1)) != 0) {
    if (askable) {
      ShowMessage(53, kButtonsOk);
    } else {
      std::fprintf(stderr, "QuilletLight: %s could not be written back\n", qPrintable(doc.path()));
    }
    // What its prints moved on is kept beside the settings, for this edition's next start to offer.
    if (const std::optional<RecoveryCopy> copy = WriteRecoveryCopy(doc, RecoveryProgram::kLight)) {
      std::fprintf(stderr, "QuilletLight: %s is kept as %s\n", qPrintable(doc.title()), qPrintable(copy->copyPath));
      RemoveThisRunsRecoveryCopiesBut(*copy);
    }
  } else {
    RemoveThisRunsRecoveryCopies();
  }
  // A setting that cannot be written is lost; the others and the clean-up still follow.
  WriteSettingText(kSettingLanguage.name, QString::number(LangFlag));
  WriteSettingText(kSettingStarting, QStringLiteral("0"));
  if (!dialogFileName.isEmpty()) {
    QString folder;
    SplitPath(dialogFileName, folder, 1);
    WriteSettingText(kSettingPath, folder);
  }
}

void EndProgram(Document& doc, const QString& dialogFileName, bool askable) {
  WriteBack(doc, dialogFileName, askable);
  ClearTmpFolder();
}

}  // namespace qlt::light
