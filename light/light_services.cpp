#include "light/light_services.h"

#include "core/widgets/choice_keys.h"
#include "core/widgets/help_key.h"
#include "light/document_dialog.h"
#include "light/light_hosts.h"
#include "platform/widgets/file_dialog_boxes.h"
#include "platform/widgets/message_box_dialog.h"
#include "services/manual_pages.h"
#include "services/program_services.h"

namespace qlt::light {

struct LightServices::Installed {
  Installed() {
    // The printers, the text engine, the content engine's load hooks, the page set-up and print
    // window hosts without a document window, and the dialogs' runner, palette and data editor
    // are those of every program.
    ProgramServices services = windowless.set();
    services.messages = &messages;
    services.fileDialogs = &fileDialogs;
    services.documentFileHost = &documentFiles;
    previous = InstallServices(services);
  }
  ~Installed() { InstallServices(previous); }

  WindowlessServices windowless;
  MessageBoxDialogSink messages;
  FileDialogBoxes boxes;
  DocumentDialogs fileDialogs{boxes};
  LightDocumentFileHost documentFiles;
  HelpKey helpKey{TellManualPageMissing};
  ChoiceKeys choiceKeys;
  ProgramServices previous;
};

LightServices::LightServices() : installed_(std::make_unique<Installed>()) {}

LightServices::~LightServices() = default;

const DocumentDialogs& LightServices::documentDialogs() const { return installed_->fileDialogs; }

void LightServices::followWindow(LightWindow* window) { installed_->documentFiles.followWindow(window); }

}  // namespace qlt::light
