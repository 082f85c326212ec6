/* print_labels.c: prints ten labels of a Quillet document, with a serial number of their own,
 * through the automation library.
 *
 *   cc print_labels.c -I PREFIX/include -L PREFIX/lib -Wl,-rpath,PREFIX/lib -lqltclient -lqltserver -o print_labels
 *   ./print_labels [document.qlt] [serial]
 *
 * PREFIX is where the library was installed (cmake --install ... --prefix PREFIX). The document
 * is sample.qlt in the folder the program is run in unless one is named (the library installs no
 * sample); its part of per-print data named "Serial" gets the serial number. */
#include <stdio.h>
#include <string.h>

#include <quillet/qlt_client.h>

/* Says why a call failed, with the error's whole description; 1, for main's exit code. */
static int Failed(const char* what, QltStatus status) {
  QltErrorInfo error;
  char* description = NULL;
  if (status == QLT_E_EXCEPTION && QltLastError(&error) == QLT_OK &&
      QltLastErrorDescription(&description) == QLT_OK) {
    fprintf(stderr, "%s: error %d: %s\n", what, (int)error.number, description);
    QltFreeString(description);
  } else {
    fprintf(stderr, "%s: status %d\n", what, (int)status);
  }
  return 1;
}

static void Release(QltObject* object) {
  if (object != NULL) object->vtbl->Release(object);
}

int main(int argc, char** argv) {
  const char* document = argc > 1 ? argv[1] : "sample.qlt";
  const char* serial = argc > 2 ? argv[2] : "SN-000777";
  QltObject* quillet = NULL;
  QltObject* form = NULL;
  QltObject* parts = NULL;
  QltObject* print = NULL;
  char* answer = NULL;
  int16_t result = 0;
  const int16_t labels = 1; /* the count is a count of labels, not of pages */
  int exitCode = 0;

  /* Once per user: records this library where QltCreateObject finds it. */
  QltStatus status = DllRegisterServer();
  if (status != QLT_OK) return Failed("DllRegisterServer", status);

  status = QltCreateObject(QLT_PROGID_QUILLET, &quillet);
  if (status != QLT_OK) return Failed("QltCreateObject", status);
  if ((status = QltQuillet_qltForm(quillet, &form)) != QLT_OK ||
      (status = QltQuillet_qltParts(quillet, &parts)) != QLT_OK ||
      (status = QltQuillet_qltPrint(quillet, &print)) != QLT_OK) {
    exitCode = Failed("qltForm, qltParts, qltPrint", status);
    goto done;
  }

  /* Load the document: "0", or "-1" to "-3" saying why not. */
  status = QltForm_FileName(form, document, &answer);
  if (status != QLT_OK) {
    exitCode = Failed("FileName", status);
    goto done;
  }
  if (strcmp(answer, "0") != 0) {
    fprintf(stderr, "%s cannot be loaded (%s)\n", document, answer);
    exitCode = 1;
    goto done;
  }
  QltFreeString(answer);
  answer = NULL;

  /* Set the per-print data: "0", "-2" no part has the name, "-3" the data is refused. */
  status = QltParts_PrintData(parts, "Serial", serial, &answer);
  if (status != QLT_OK) {
    exitCode = Failed("PrintData", status);
    goto done;
  }
  if (strcmp(answer, "0") != 0) {
    fprintf(stderr, "the serial number %s is refused (%s)\n", serial, answer);
    exitCode = 1;
    goto done;
  }

  /* Print ten labels; the job ends with the call. 0, or a negative code saying why not. */
  status = QltPrint_Start(print, 10, &labels, NULL, &result);
  if (status != QLT_OK) {
    exitCode = Failed("Start", status);
  } else if (result != 0) {
    fprintf(stderr, "the job is refused (%d)\n", (int)result);
    exitCode = 1;
  }

done:
  QltFreeString(answer);
  Release(print);
  Release(parts);
  Release(form);
  Release(quillet);
  return exitCode;
}
