// A daemon that runs Qt itself with a QCoreApplication, as a Qt service does, and prints one label
// of the document given to the document's printer through the automation library; its preview
// must be refused, as without a display. Exits 0 when every call answered as it should.
//
//   core_application_client <document.qlt>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "server/qlt_client.h"

namespace {

int failures = 0;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "failed: %s\n", what);
  ++failures;
}

bool TextIs(QltStatus status, char* text, const char* expected) {
  const bool same = status == QLT_OK && text != nullptr && std::strcmp(text, expected) == 0;
  QltFreeString(text);
  return same;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const QCoreApplication application(argc, argv);
  QltObject* quillet = nullptr;
  Check(DllRegisterServer() == QLT_OK, "registration");
  const QltStatus created = QltCreateObject("QltServer.Quillet", &quillet);
  if (created != QLT_OK) {
    QltErrorInfo error{};
    QltLastError(&error);
    std::fprintf(stderr, "no object (status %d): %s\n", created, error.description);
    return 1;
  }
  QltObject* form = nullptr;
  QltObject* print = nullptr;
  Check(QltQuillet_qltForm(quillet, &form) == QLT_OK && QltQuillet_qltPrint(quillet, &print) == QLT_OK, "objects");
  char* loaded = nullptr;
  const QltStatus load = QltForm_FileName(form, argv[1], &loaded);
  Check(TextIs(load, loaded, "0"), "FileName");
  int16_t result = 99;
  const int16_t labels = 1;
  Check(QltPrint_Start(print, 1, &labels, nullptr, &result) == QLT_OK && result == 0, "Start");
  QltErrorInfo error{};
  Check(QltPrint_Preview(print, nullptr, nullptr, &result) == QLT_E_EXCEPTION && QltLastError(&error) == QLT_OK &&
            error.number == 5,
        "Preview refused");
  for (QltObject* object : {print, form, quillet}) {
    if (object != nullptr) object->vtbl->Release(object);
  }
  return failures == 0 ? 0 : 1;
}
