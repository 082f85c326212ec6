/* A C client of libqltserver.so: registers the library, creates the Quillet object by its
 * program identifier through the client helper, and works through the typed wrappers and
 * late binding as any C program would. Arguments: the sample document. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "server/qlt_client.h"

static int failures = 0;

#define CHECK(condition)                                                     \
  do {                                                                       \
    if (!(condition)) {                                                      \
      fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                            \
    }                                                                        \
  } while (0)

/* Settings, cache and runtime folders of this run alone. */
static void UsePrivateFolders(void) {
  static char root[] = "/tmp/qlt-c-client-XXXXXX";
  const char* names[] = {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};
  const char* folders[] = {"config", "cache", "runtime"};
  if (mkdtemp(root) == NULL) exit(2);
  for (int i = 0; i < 3; ++i) {
    char path[256];
    snprintf(path, sizeof path, "%s/%s", root, folders[i]);
    mkdir(path, 0700);
    setenv(names[i], path, 1);
  }
}

/* The text result of a wrapper, compared and freed (read through its pointer: the call has
 * filled it by the time this runs). */
static int TextIs(QltStatus status, char** text, const char* expected) {
  const int same = status == QLT_OK && *text != NULL && strcmp(*text, expected) == 0;
  if (!same) fprintf(stderr, "  got \"%s\" (status %d), expected \"%s\"\n", *text ? *text : "(null)", status, expected);
  QltFreeString(*text);
  *text = NULL;
  return same;
}

static int IntegerIs(QltStatus status, const int16_t* value, int16_t expected) {
  if (status != QLT_OK || *value != expected) fprintf(stderr, "  got %d (status %d), expected %d\n", *value, status, expected);
  return status == QLT_OK && *value == expected;
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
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
  CHECK(TextIs(QltParts_PrintData(parts, "Heading", NULL, &text), &text, "ラベル見本"));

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
  printf("%s\n", failures == 0 ? "C client: all checks passed" : "C client: checks failed");
  return failures == 0 ? 0 : 1;
}
