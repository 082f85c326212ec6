/*
 * Returns each shared server value to its start, with preview zoom entry 11.
 */
#include "server/server_state.h"

namespace qlt::server {

void ResetServerState() {
  DocLoaded = 0;
  LoadedFileName.clear();
  PosLeft = 0;
  PosTop = 0;
  PreviewMagIndex = 11;
  AdjustedSettings.clear();
}

}  // namespace qlt::server
