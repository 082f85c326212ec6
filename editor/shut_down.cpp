#include "editor/shut_down.h"

#include "core/document.h"
#include "core/document_folders.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/path_parts.h"
#include "core/recovery_copies.h"
#include "core/settings_values.h"
#include "core/temp_files.h"
#include "services/unsaved_changes.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

bool StepsRun = false;

}  // namespace

bool QueryUnload(std::span<Document* const> open, const Document* current, const BringToFront& bringToFront) {
  if (ShowMessage(119, kButtonsOkCancel) == kAnswerCancel) return false;
  if (!AskToSaveAllChanges(open, bringToFront)) return false;
  RemoveThisRunsRecoveryCopies();
  RunShutDownSteps(current);
  return true;
}

void RunShutDownSteps(const Document* current) {
  // A setting that cannot be written is lost; the others and the clean-up still follow.
  WriteSettingText(kSettingLanguage.name, QString::number(LangFlag));
  WriteSettingText(kSettingDlg.name, QString::number(CustomDlgFlag));
  // The folder last used in a box is where the next start's boxes open; without one, the
  // current document's.
  if (!LastDocumentFolder().isEmpty()) {
    WriteSettingText(kSettingPath, LastDocumentFolder());
  } else if (current != nullptr && !current->path().isEmpty()) {
    QString folder;
    SplitPath(current->path(), folder, 1);
    WriteSettingText(kSettingPath, folder);
  }
  WriteSettingText(kSettingUnit.name, QString::number(UnitFlag));
  ClearTmpFolder();
  StepsRun = true;
}

bool ShutDownStepsHaveRun() { return StepsRun; }

}  // namespace qlt
