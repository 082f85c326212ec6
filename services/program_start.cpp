#include "services/program_start.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/printer_query.h"
#include "core/settings_values.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "core/widgets/interface_language.h"
#include "platform/leftover_sweep.h"
#include "platform/message_box.h"
#include "platform/print_system.h"
#include "platform/settings_store.h"
#include "platform/window_search.h"
#include "platform/work_folder.h"
#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/qr/qr_capacity.h"

namespace qlt {

namespace {

int16_t ReadFlag(const NumericSetting& setting) { return ToInt16(ReadNumericSetting(setting)); }

// A box of literal text with the critical-stop icon, titled "Error" in the language read.
void ShowStartError(const QString& japanese, const QString& english) {
  MessageRequest request;
  request.caption = LangFlag != 0 ? QStringLiteral("Error") : QStringLiteral("ｴﾗｰ");
  request.text = LangFlag != 0 ? english : japanese;
  request.icon = MessageIcon::Stop;
  request.buttons = kButtonsOk;
  CurrentMessageSink().show(request);
}

// A settings file that is not a regular file (a FIFO, a folder) is neither read nor written:
// the program runs on its defaults, and says so once, as it starts.
void SayWhenSettingsAreRefused() {
  if (!SettingsStore::fileRefused()) return;
  const QString path = SettingsStore::filePath();
  ShowWarningBox(LangFlag != 0 ? QStringLiteral("The settings file %1 is not a regular file: Quillet runs on its "
                                                "default settings and keeps no setting this time.")
                                     .arg(path)
                               : QStringLiteral("設定ファイル %1 は通常のファイルではありません。既定の設定で動作し、今回の"
                                                "設定は保存されません。")
                                     .arg(path));
}

// Whether the printer can be asked for its paper and resolution.
bool PrinterUsable(const QString& name) {
  return !name.isEmpty() && CurrentPrintSystem().capabilities(name).has_value();
}

}  // namespace

bool RefuseStart(const QString& programTitle, bool previousInstance) {
  LangFlag = ReadLanguageSetting();
  if (previousInstance) {
    ShowStartError(programTitle + QStringLiteral(" は既に起動されています。"),
                   programTitle + QStringLiteral(" is already started."));
    return true;
  }
  if (WindowFind(kEditionCaption.toString(), static_cast<int16_t>(kEditionCaption.size())) != 0) {
    ShowStartError(programTitle + QStringLiteral(" を起動できません。"), QStringLiteral("Can't run the ") + programTitle);
    return true;
  }
  return false;
}

void PrepareProgramState() {
  // What processes that ended without tidying up left, before this one adds its own.
  SweepLeftoversOfEndedProcesses();
  WorkFolder::path();
  SetBarTypeNames(LangFlag);
  InitDefaults();
  InitScreenMetrics();
  InitMessages();
  InitQrCapTable();
  InitCtrlCodeTable();
  LangFlag = ReadLanguageSetting();
  CustomDlgFlag = ReadFlag(kSettingDlg);
  UnitFlag = ReadFlag(kSettingUnit);
  UseInterfaceLanguage(LangFlag);
  SayWhenSettingsAreRefused();
}

std::optional<PrinterSetup> UsableStartPrinter() {
  const QStringList printers = InstalledPrinters();
  if (printers.isEmpty()) {
    ShowMessage(1, kButtonsOk);
    return std::nullopt;
  }
  if (const PrinterSetup chosen = DefaultPrinter(); PrinterUsable(chosen.deviceName)) return chosen;
  // Where the print server itself failed (not answering, or an answer refused), the box says how.
  ShowMessage(134, kButtonsOk, CurrentPrintSystem().failure());
  for (const QString& name : printers) {
    if (PrinterUsable(name)) return PrinterWithDefaultPaper(name);
  }
  ShowMessage(4, kButtonsOk);
  return std::nullopt;
}

}  // namespace qlt
