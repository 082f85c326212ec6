// Each Quillet object of a process works on a document of its own, which its form, parts and
// print objects share: two objects read two files, and each keeps its own parts, also after the
// other is released.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/document_save.h"
#include "tests/server/server_fixture.h"

namespace qlt {
namespace {

using test::TakeText;

// A document of one text part named `name` whose data is `data`, written to `path`: the path,
// or the empty text when it could not be written.
QString WriteOnePartDocument(const QString& path, const QString& name, const QString& data) {
  Document doc;
  PartsRec part = test::MakePart(PartKind::kText, name);
  part.sLine[0] = data;
  part.iLineLen[0] = static_cast<int16_t>(data.size());
  part.iLineCount = 1;
  test::PutParts(doc, {part});
  doc.inUse = 1;
  doc.path = path;
  return SaveDocument(doc, kSaveModeSave) == std::optional<int16_t>(0) ? path : QString();
}

QString PartData(QltObject* parts, const char* name) {
  char* result = nullptr;
  EXPECT_EQ(QltParts_PrintData(parts, name, nullptr, &result), QLT_OK);
  return TakeText(result);
}

QString LoadedName(QltObject* form) {
  char* result = nullptr;
  EXPECT_EQ(QltForm_FileName(form, nullptr, &result), QLT_OK);
  return TakeText(result);
}

class OwnDocumentTest : public test::ServerFixture {};

TEST_F(OwnDocumentTest, TwoObjectsReadTwoFilesAndEachKeepsItsOwnParts) {
  QTemporaryDir dir;
  const QString first = WriteOnePartDocument(dir.filePath(QStringLiteral("first.qlt")), QStringLiteral("First"),
                                             QStringLiteral("one"));
  const QString second = WriteOnePartDocument(dir.filePath(QStringLiteral("second.qlt")), QStringLiteral("Second"),
                                              QStringLiteral("two"));
  ASSERT_FALSE(first.isEmpty());
  ASSERT_FALSE(second.isEmpty());

  QltClassFactory* factory = nullptr;
  ASSERT_EQ(DllGetClassObject(QLT_CLSID_QUILLET, &factory), QLT_OK);
  QltObject* other = nullptr;
  QltObject* otherForm = nullptr;
  QltObject* otherParts = nullptr;
  ASSERT_EQ(factory->vtbl->CreateInstance(factory, &other), QLT_OK);
  ASSERT_EQ(QltQuillet_qltForm(other, &otherForm), QLT_OK);
  ASSERT_EQ(QltQuillet_qltParts(other, &otherParts), QLT_OK);

  ASSERT_EQ(fileName(first), QStringLiteral("0"));
  char* loaded = nullptr;
  const QByteArray secondPath = second.toUtf8();
  ASSERT_EQ(QltForm_FileName(otherForm, secondPath.constData(), &loaded), QLT_OK);
  EXPECT_EQ(TakeText(loaded), QStringLiteral("0"));

  struct Case {
    int number;
    QltObject* parts;
    const char* part;
    const char* data;  // "-2": the object's document has no such part
  };
  const Case cases[] = {
      {1, parts_, "First", "one"},
      {2, parts_, "Second", "-2"},
      {3, otherParts, "Second", "two"},
      {4, otherParts, "First", "-2"},
  };
  for (const Case& c : cases) EXPECT_EQ(PartData(c.parts, c.part), QLatin1String(c.data)) << "case " << c.number;
  EXPECT_EQ(LoadedName(form_), first);
  EXPECT_EQ(LoadedName(otherForm), second);

  // Data stored through one object is not the other's.
  char* stored = nullptr;
  ASSERT_EQ(QltParts_PrintData(otherParts, "Second", "three", &stored), QLT_OK);
  EXPECT_EQ(TakeText(stored), QStringLiteral("0"));
  EXPECT_EQ(PartData(otherParts, "Second"), QStringLiteral("three"));
  EXPECT_EQ(PartData(parts_, "First"), QStringLiteral("one"));

  for (QltObject* object : {otherParts, otherForm, other}) object->vtbl->Release(object);
  EXPECT_EQ(PartData(parts_, "First"), QStringLiteral("one")) << "the other's release leaves this document";
  EXPECT_EQ(LoadedName(form_), first);
}

}  // namespace
}  // namespace qlt
