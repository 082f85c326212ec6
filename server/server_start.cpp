#include "server/server_start.h"

#include <QByteArray>
#include <QString>
#include <mutex>
#include <optional>

#include "core/document.h"
#include "core/messages.h"
#include "core/startup_defaults.h"
#include "core/temp_files.h"
#include "platform/leftover_sweep.h"
#include "platform/standard_descriptors.h"
#include "platform/work_folder.h"
#include "server/dispatch_object.h"
#include "server/server_job.h"
#include "server/server_thread.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/qr/qr_capacity.h"

namespace qlt::server {

namespace {

bool started = false;
bool prepared = false;

// When the last object is released a job left open is finished, and the work folder goes; the
// document stays for the objects made later.
void ClearFilesOfReleasedServer() {
  EndJobLeftOpen();
  ClearTmpFolder();
}

}  // namespace

void ServerStart() {
  if (started) return;
  started = true;
  // What processes that ended without tidying up left (a client killed mid-job).
  SweepLeftoversOfEndedProcesses();
  SetAllReleasedHandler(ClearFilesOfReleasedServer);
  InitServerTables();
}

void InitServerTables() {
  WorkFolder::path();
  InitDefaults();
  InitScreenMetrics();
  InitMessages();
  InitQrCapTable();
  InitCtrlCodeTable();
}

ServerStarted EnsureServerStarted() {
  // Threads that race to make the first object: one claims the server and starts it, the others
  // are refused, and none sees it half started.
  static std::mutex starting;
  const std::lock_guard lock(starting);
  ClaimServerThread();
  if (!OnServerThread()) return ServerStarted::kWrongThread;
  if (!prepared && PrepareServerRuntime != nullptr && !PrepareServerRuntime()) return ServerStarted::kCannotRun;
  prepared = true;
  ServerStart();
  return ServerStarted::kStarted;
}

}  // namespace qlt::server
