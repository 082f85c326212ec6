/* A C client of libqltserver.so for the link-chain test: loads a document (FileName), previews its
 * label into a raster of its own (PreviewToForm) and prints one label (Start) to the PDF printer,
 * then prints what each answered and how far its resident memory rose above where it stood before
 * the document was loaded: "FileName <answer> PreviewToForm <result> Start <result> growth
 * <bytes>", the result -1 for a call that failed, and after it a line "refused: <number>
 * <description>" for each call that failed. Argument: the document. Exits 0 when the document
 * was loaded and both calls were made. */

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "server/qlt_client.h"

/* A field of /proc/self/status, in bytes; 0 when it cannot be read. */
static long long StatusBytes(const char* name) {
  FILE* status = fopen("/proc/self/status", "r");
  if (status == NULL) return 0;
  char line[256];
  long long bytes = 0;
  while (fgets(line, sizeof line, status) != NULL) {
    if (strncmp(line, name, strlen(name)) == 0) bytes = atoll(line + strlen(name)) * 1024;
  }
  fclose(status);
  return bytes;
}

/* Sets the peak resident memory back to the resident memory now. */
static void ResetPeak(void) {
  FILE* clear = fopen("/proc/self/clear_refs", "w");
  if (clear == NULL) return;
  fputs("5", clear);
  fclose(clear);
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (DllRegisterServer() != QLT_OK) return 3;
  QltObject* quillet = NULL;
  if (QltCreateObject("QltServer.Quillet", &quillet) != QLT_OK || quillet == NULL) return 3;
  QltObject* form = NULL;
  QltObject* print = NULL;
  if (QltQuillet_qltForm(quillet, &form) != QLT_OK || QltQuillet_qltPrint(quillet, &print) != QLT_OK) return 3;

  ResetPeak();
  const long long start = StatusBytes("VmRSS:");
  char* loaded = NULL;
  int16_t previewed = -1;
  int16_t printed = -1;
  QltErrorInfo refusals[2];
  int refused = 0;
  const int failed = QltForm_FileName(form, argv[1], &loaded) != QLT_OK || loaded == NULL || strcmp(loaded, "0") != 0;
  if (!failed) {
    enum { kWidth = 400, kHeight = 300 };
    static uint32_t pixels[kWidth * kHeight];
    QltRaster raster = {pixels, kWidth, kHeight, kWidth * 4};
    int16_t zoom = 100;
    if (QltPrint_PreviewToForm(print, &raster, &zoom, &previewed) != QLT_OK) {
      previewed = -1;
      QltLastError(&refusals[refused++]);
    }
    const int16_t countLabels = 1;
    if (QltPrint_Start(print, 1, &countLabels, NULL, &printed) != QLT_OK) {
      printed = -1;
      QltLastError(&refusals[refused++]);
    }
  }
  printf("FileName %s PreviewToForm %d Start %d growth %lld\n", loaded != NULL ? loaded : "(none)", previewed,
         printed, StatusBytes("VmHWM:") - start);
  for (int i = 0; i < refused; ++i) printf("refused: %d %s\n", (int)refusals[i].number, refusals[i].description);
  QltFreeString(loaded);
  print->vtbl->Release(print);
  form->vtbl->Release(form);
  quillet->vtbl->Release(quillet);
  DllUnregisterServer();
  return failed ? 1 : 0;
}
