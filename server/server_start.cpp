#include "server/server_start.h"

#include "core/document_slots.h"
#include "core/messages.h"
#include "core/startup_defaults.h"
#include "core/temp_files.h"
#include "platform/work_folder.h"
#include "server/dispatch_object.h"
#include "server/server_job.h"
#include "server/server_thread.h"
#include "symbology/ctrl_code_table.h"
#include "symbology/qr_capacity.h"

namespace qlt::server {

namespace {

bool started = false;
bool prepared = false;

// When the last object is released a job left open is finished, and the document's pictures
// and symbols go.
void ClearFilesOfReleasedServer() {
  CurrentServerJob().end();
  ClearTmpFolder();
}

}  // namespace

void ServerStart() {
  if (started) return;
  started = true;
  SetAllReleasedHandler(ClearFilesOfReleasedServer);
  InitServerTables();
}

void InitServerTables() {
  InitPartsTables();
  WorkFolder::path();
  InitDefaults();
  InitScreenMetrics();
  InitMessages();
  InitQrCapTable();
  InitCtrlCodeTable();
}

void EnsureServerStarted() {
  if (!prepared && PrepareServerRuntime != nullptr) PrepareServerRuntime();
  prepared = true;
  ClaimServerThread();
  ServerStart();
}

}  // namespace qlt::server
