#pragma once
// A Quillet object of the server, made through its class factory in the test program, with its
// form, parts and print objects; the members are called through the typed C wrappers, as a
// client calls them. Each test starts from a fresh object, a fresh document of the process
// (ResetGlobals makes it anew) and private settings.

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_rec.h"
#include "server/qlt_server.h"
#include "server/server_start.h"
#include "server/dispatch_object.h"
#include "server/server_document.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/private_folders.h"

namespace qlt::test {

// A string result of the C interface as text, freed.
inline QString TakeText(char* text) {
  const QString taken = QString::fromUtf8(text);
  QltFreeString(text);
  return taken;
}

// The error of the call that last failed on this thread: its number and its whole description.
struct CallError {
  int32_t number = 0;
  QString description;
};
inline CallError LastCallError() {
  QltErrorInfo info{};
  QltLastError(&info);
  char* description = nullptr;
  QltLastErrorDescription(&description);
  return {info.number, TakeText(description)};
}

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    server::InitServerTables();
    QltClassFactory* factory = nullptr;
    ASSERT_EQ(DllGetClassObject(QLT_CLSID_QUILLET, &factory), QLT_OK);
    ASSERT_EQ(factory->vtbl->CreateInstance(factory, &quillet_), QLT_OK);
    ASSERT_EQ(QltQuillet_qltForm(quillet_, &form_), QLT_OK);
    ASSERT_EQ(QltQuillet_qltParts(quillet_, &parts_), QLT_OK);
    ASSERT_EQ(QltQuillet_qltPrint(quillet_, &print_), QLT_OK);
  }

  void TearDown() override {
    for (QltObject* object : {print_, parts_, form_, quillet_}) {
      if (object != nullptr) object->vtbl->Release(object);
    }
  }

  // FileName with a path (or without one: nullopt); the result text.
  QString fileName(const std::optional<QString>& path) {
    char* result = nullptr;
    const QByteArray utf8 = path.value_or(QString()).toUtf8();
    EXPECT_EQ(QltForm_FileName(form_, path ? utf8.constData() : nullptr, &result), QLT_OK);
    return TakeText(result);
  }

  QString printData(const QString& name, const std::optional<QString>& data = std::nullopt) {
    char* result = nullptr;
    const QByteArray utf8Name = name.toUtf8();
    const QByteArray utf8Data = data.value_or(QString()).toUtf8();
    EXPECT_EQ(QltParts_PrintData(parts_, utf8Name.constData(), data ? utf8Data.constData() : nullptr, &result),
              QLT_OK);
    return TakeText(result);
  }

  // The process' document, which every object works on.
  server::ServerDocument& document() { return server::ProcessDocument(); }
  const PageInfo& page() { return document().document.pageInfo(); }

  // The parts become the object's document, as if a client had loaded it.
  void loadParts(std::initializer_list<PartsRec> parts) {
    PutParts(document().document, std::vector<PartsRec>(parts));
    document().docLoaded = 1;
  }

  const PartsRec& part(int16_t n) { return std::as_const(document().document).part(n); }

  PrivateFolders folders_;
  QltObject* quillet_ = nullptr;
  QltObject* form_ = nullptr;
  QltObject* parts_ = nullptr;
  QltObject* print_ = nullptr;
};

}  // namespace qlt::test
