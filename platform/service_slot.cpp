#include "platform/service_slot.h"

#include <QtGlobal>

namespace qlt {

void ReportServiceFallback(const char* name) {
  qWarning("The service %s was used but never installed; its default answers. A program installs "
           "its services with InstallServices (services/program_services.h).",
           name);
}

}  // namespace qlt
