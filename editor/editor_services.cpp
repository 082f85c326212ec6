#include "editor/editor_services.h"

#include "core/widgets/choice_keys.h"
#include "core/widgets/help_key.h"
#include "editor/document_commands.h"
#include "editor/edit_command_hooks.h"
#include "editor/editor_hosts.h"
#include "editor/shell_dialogs/custom_file_dialogs.h"
#include "platform/widgets/file_dialog_boxes.h"
#include "platform/widgets/message_box_dialog.h"
#include "services/manual_pages.h"
#include "services/program_services.h"

namespace qlt {

struct EditorServices::Installed {
  explicit Installed(MainWindow& main) : documentFiles(main), pageSetup(main), printWindow(main) {
    // The printers, the text engine and the dialogs' runner, palette and data editor are those
    // of every program; the part dialogs draw on the active document window, which installs
    // itself when it is activated.
    ProgramServices services = windowless.set();
    services.messages = &messages;
    services.fileDialogs = &documentFileDialogs;
    services.documentFileHost = &documentFiles;
    services.pageSetupHost = &pageSetup;
    services.printWindowHost = &printWindow;
    previous = InstallServices(services);
    InstallEditCommands(main);
  }
  ~Installed() {
    EditCommandTable() = EditCommands{};
    InstallServices(previous);
  }

  WindowlessServices windowless;
  MessageBoxDialogSink messages;
  FileDialogBoxes fileDialogs;
  CustomFileDialogs documentFileDialogs{fileDialogs};  // the custom boxes when the user chose them
  EditorDocumentFileHost documentFiles;
  EditorPageSetupHost pageSetup;
  EditorPrintWindowHost printWindow;
  HelpKey helpKey{TellManualPageMissing};
  ChoiceKeys choiceKeys;
  ProgramServices previous;
};

EditorServices::EditorServices(MainWindow& main) : installed_(std::make_unique<Installed>(main)) {}

EditorServices::~EditorServices() = default;

}  // namespace qlt
