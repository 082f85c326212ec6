#pragma once
// Every service of the print-only edition, installed in one call (services/program_services.h):
// message boxes, the desktop's file dialogs or the custom open box (the document box
// remembered), the document host whose picture arrays are the tools form's, F1 for the manual,
// and the services every program shares.

#include <memory>

namespace qlt::light {

class DocumentDialogs;
class LightWindow;

// Installs them all at once; destroying the object puts back what was there before.
class LightServices {
 public:
  LightServices();
  ~LightServices();
  LightServices(const LightServices&) = delete;
  LightServices& operator=(const LightServices&) = delete;

  // The file dialogs as installed, with the name of the last document box.
  const DocumentDialogs& documentDialogs() const;

  // A document read whose printer is gone takes the window's printer for new documents.
  void followWindow(LightWindow* window);

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

}  // namespace qlt::light
