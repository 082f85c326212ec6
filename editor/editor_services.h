#pragma once
// Every service of the editor, installed in one call (services/program_services.h): message
// boxes, Qt's file dialogs, the hosts through which the core and the print windows reach the
// main window and its document windows, F1 for the manual, and the services every program shares.

#include <memory>

namespace qlt {

class MainWindow;

// Installs them all at once; destroying the object puts back what was there before.
class EditorServices {
 public:
  explicit EditorServices(MainWindow& main);
  ~EditorServices();
  EditorServices(const EditorServices&) = delete;
  EditorServices& operator=(const EditorServices&) = delete;

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

}  // namespace qlt
