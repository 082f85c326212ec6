/* A C client that previews a document through libqltserver.so and waits for the user to close
 * the window, for the test that drives it on an X display. Arguments: the document, the zoom
 * entry given to Preview2 and the entry it must leave in it. Exits 0 when the document loaded
 * and Preview2 returned 0 with that entry. */

#include <stdio.h>
#include <stdlib.h>

#include "server/qlt_client.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  if (DllRegisterServer() != QLT_OK) return 3;
  QltObject* quillet = NULL;
  if (QltCreateObject("QltServer.Quillet", &quillet) != QLT_OK || quillet == NULL) return 3;
  QltObject* form = NULL;
  QltObject* print = NULL;
  char* loaded = NULL;
  int16_t mag = (int16_t)atoi(argv[2]);
  int16_t result = 99;
  int failed = QltQuillet_qltForm(quillet, &form) != QLT_OK || QltQuillet_qltPrint(quillet, &print) != QLT_OK ||
               QltForm_FileName(form, argv[1], &loaded) != QLT_OK;
  if (!failed) failed = QltPrint_Preview2(print, &mag, NULL, NULL, &result) != QLT_OK;
  printf("FileName %s, Preview2 %d, iMag %d\n", loaded ? loaded : "(none)", result, mag);
  failed = failed || loaded == NULL || loaded[0] != '0' || result != 0 || mag != atoi(argv[3]);
  QltFreeString(loaded);
  if (print) print->vtbl->Release(print);
  if (form) form->vtbl->Release(form);
  quillet->vtbl->Release(quillet);
  DllUnregisterServer();
  return failed ? 1 : 0;
}
