/* A C client of libqltserver.so: registers the library, creates the Quillet object by its
 * program identifier through the client helper, and works through the typed wrappers and
 * late binding as any C program would. Arguments: the sample document. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "server/qlt_client.h"
#include "tests/server/c_client_checks.h"

static int IntegerIs(QltStatus status, const int16_t* value, int16_t expected) {
  if (status != QLT_OK || *value != expected) fprintf(stderr, "  got %d (status %d), expected %d\n", *value, status, expected);
  return status == QLT_OK && *value == expected;
}

static char root[] = "/tmp/qlt-c-client-XXXXXX";

/* Settings, cache and runtime folders of this run alone; the PDF printer writes into pdf/. */
static void UsePrivateFolders(void) {
  const char* names[] = {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};
  const char* folders[] = {"config", "cache", "runtime", "pdf", "config/Quillet"};
  if (mkdtemp(root) == NULL) exit(2);
  for (int i = 0; i < 5; ++i) {
    char path[256];
    snprintf(path, sizeof path, "%s/%s", root, folders[i]);
    mkdir(path, 0700);
    if (i < 3) setenv(names[i], path, 1);
  }
  char settings[256];
  snprintf(settings, sizeof settings, "%s/config/Quillet/Quillet.ini", root);
  FILE* file = fopen(settings, "w");
  if (file == NULL) exit(2);
  fprintf(file, "[PdfPrinter]\nFolder=%s/pdf\nResolution=300\n", root);
  fclose(file);
}

/* The first line a shell command prints, without its line end; empty when it prints nothing. */
static void FirstLine(const char* command, char* line, size_t size) {
  line[0] = '\0';
  FILE* output = popen(command, "r");
  if (output == NULL) return;
  if (fgets(line, (int)size, output) == NULL) line[0] = '\0';
  pclose(output);
  line[strcspn(line, "\n")] = '\0';
}

/* The text of the one symbol of that kind on the page, by the Node reader of the tests (its
 * seventh tab-separated field). */
static int SymbolIs(const char* decoders, const char* png, const char* symbology, const char* expected) {
  char command[1024];
  char line[1024];
  snprintf(command, sizeof command, "node '%s/read_symbol.cjs' --formats=%s '%s' | cut -f7", decoders, symbology, png);
  FirstLine(command, line, sizeof line);
  if (strcmp(line, expected) != 0) fprintf(stderr, "  %s on %s: \"%s\", expected \"%s\"\n", symbology, png, line, expected);
  return strcmp(line, expected) == 0;
}

/* Prints ten labels of new data to the PDF printer and reads every symbol back. */
static void PrintTenLabels(QltObject* form, QltObject* parts, QltObject* print, const char* decoders) {
  char* text = NULL;
  int16_t value = 0;
  CHECK(TextIs(QltForm_PrinterName(form, "Quillet PDF", &text), &text, "0"));
  CHECK(TextIs(QltParts_PrintData(parts, "SerialBars", "SN-000200", &text), &text, "0"));
  CHECK(TextIs(QltParts_PrintData(parts, "Link", "https://example.com/p/SN-000200", &text), &text, "0"));
  CHECK(IntegerIs(QltPrint_Start(print, 10, NULL, NULL, &value), &value, 0));
  const char* tools[] = {"node", "pdfinfo", "pdftoppm"};
  for (int i = 0; i < 3; ++i) {
    char command[128];
    char found[512];
    snprintf(command, sizeof command, "command -v %s", tools[i]);
    FirstLine(command, found, sizeof found);
    if (found[0] == '\0') {
      const char* required = getenv("QUILLET_REQUIRE_TOOLS");
      fprintf(stderr, "%s is not installed\n", tools[i]);
      if (required != NULL && strcmp(required, "1") == 0) ++failures;
      return;
    }
  }
  char command[1024];
  char line[1024];
  snprintf(command, sizeof command, "pdfinfo %s/pdf/*.pdf | grep '^Pages:' | tr -s ' '", root);
  FirstLine(command, line, sizeof line);
  CHECK(strcmp(line, "Pages: 10") == 0);
  snprintf(command, sizeof command, "pdftoppm -r 300 -png %s/pdf/*.pdf %s/page", root, root);
  CHECK(system(command) == 0);
  for (int label = 1; label <= 10; ++label) {
    char png[512];
    char serial[32];
    char link[96];
    snprintf(png, sizeof png, "%s/page-%02d.png", root, label);
    snprintf(serial, sizeof serial, "SN-%06d", 199 + label);
    snprintf(link, sizeof link, "https://example.com/p/SN-%06d", 199 + label);
    CHECK(SymbolIs(decoders, png, "Code128", serial));
    CHECK(SymbolIs(decoders, png, "QRCode", link));
    CHECK(SymbolIs(decoders, png, "DataMatrix", "0104912345678911"));
  }
}

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  UsePrivateFolders();
  CHECK(DllRegisterServer() == QLT_OK);

  QltObject* quillet = NULL;
  CHECK(QltCreateObject("QltServer.Quillet", &quillet) == QLT_OK);
  if (quillet == NULL) return 1;
  QltObject* form = NULL;
  QltObject* again = NULL;
  QltObject* parts = NULL;
  QltObject* print = NULL;
  CHECK(QltQuillet_qltForm(quillet, &form) == QLT_OK);
  CHECK(QltQuillet_qltForm(quillet, &again) == QLT_OK);
  CHECK(form != NULL && form == again);
  CHECK(QltQuillet_qltParts(quillet, &parts) == QLT_OK);
  CHECK(QltQuillet_qltPrint(quillet, &print) == QLT_OK);

  /* Without a document every member that needs one answers -1. */
  char* text = NULL;
  int16_t value = 0;
  int16_t speed = 2;
  CHECK(TextIs(QltForm_FileName(form, NULL, &text), &text, ""));
  CHECK(TextIs(QltForm_PrinterName(form, NULL, &text), &text, "-1"));
  CHECK(TextIs(QltForm_PaperName2(form, "A4", &text), &text, "-1"));
  CHECK(IntegerIs(QltForm_Q450Speed(form, 1, &speed, &value), &value, -1));
  CHECK(TextIs(QltParts_PrintData(parts, "Serial", NULL, &text), &text, "-1"));
  CHECK(IntegerIs(QltParts_Visible(parts, "Serial", 0, &value), &value, -1));
  CHECK(IntegerIs(QltPrint_Start(print, 1, NULL, NULL, &value), &value, -1));
  CHECK(IntegerIs(QltPrint_Start2(print, &value), &value, -1));
  CHECK(IntegerIs(QltPrint_Position(print, 10, 10, &value), &value, 0));

  /* Late binding: the member by its name, the argument a variant. */
  int32_t id = 0;
  CHECK(form->vtbl->GetIDOfName(form, "filename", &id) == QLT_OK && id == 0x60030000);
  QltVariant argument;
  QltVariant result;
  argument.type = QLT_VT_STR;
  argument.value.str = argv[1];
  CHECK(form->vtbl->Invoke(form, id, QLT_INVOKE_METHOD, &argument, 1, &result, NULL) == QLT_OK);
  CHECK(result.type == QLT_VT_STR && strcmp(result.value.str, "0") == 0);
  QltVariantClear(&result);

  CHECK(TextIs(QltForm_FileName(form, NULL, &text), &text, argv[1]));
  CHECK(TextIs(QltParts_PrintData(parts, "Serial", NULL, &text), &text, "SN-000001"));
  CHECK(TextIs(QltParts_PrintData(parts, "Serial", "SN-000777", &text), &text, "0"));
  CHECK(TextIs(QltParts_PrintData(parts, "Serial", NULL, &text), &text, "SN-000777"));
  CHECK(TextIs(QltParts_PrintData(parts, "Item", "01049123456789AB", &text), &text, "-3"));
  CHECK(TextIs(QltParts_PrintData(parts, "Item", "0104912345678911", &text), &text, "0"));
  CHECK(TextIs(QltParts_PrintData(parts, "Heading", "ラベル見本", &text), &text, "0"));
  /* The heading is a text of several lines: each line reads back with its line end. */
  CHECK(TextIs(QltParts_PrintData(parts, "Heading", NULL, &text), &text, "ラベル見本\r\n"));

  PrintTenLabels(form, parts, print, argv[2]);

  QltObject* list = NULL;
  int32_t count = 0;
  CHECK(QltCreateCollection(&list) == QLT_OK);
  CHECK(IntegerIs(QltParts_GetInf(parts, list, &value), &value, 0));
  CHECK(QltCollection_Count(list, &count) == QLT_OK && count == 7);

  for (QltObject** object = (QltObject*[]){list, print, parts, again, form, quillet, NULL}; *object; ++object) {
    (*object)->vtbl->Release(*object);
  }
  CHECK(DllCanUnloadNow() == QLT_OK);
  CHECK(DllUnregisterServer() == QLT_OK);
  /* A class no longer registered is not available. */
  QltObject* unregistered = NULL;
  CHECK(QltCreateObject("QltServer.Quillet", &unregistered) == QLT_E_CLASS_NOT_AVAILABLE && unregistered == NULL);
  printf("%s\n", failures == 0 ? "C client: all checks passed" : "C client: checks failed");
  return failures == 0 ? 0 : 1;
}
