// The object model of the server as a client meets it: the worker objects and their
// collection, late binding by name, the gate of the loaded document, the errors of failed calls,
// the calling thread, the class factory, the registration and the unload test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "server/dispatch_object.h"
#include "server/registration/class_registration.h"
#include "server/variant_args.h"
#include "tests/server/server_fixture.h"

namespace qlt::test {
namespace {

using ServerObjectModelTest = ServerFixture;
using namespace server;

int32_t IdOf(QltObject* object, const char* name) {
  int32_t id = -1;
  EXPECT_EQ(object->vtbl->GetIDOfName(object, name, &id), QLT_OK) << name;
  return id;
}

// Asking the Quillet object for its form again gives back the very pointer the fixture holds, and
// that extra reference is released at once. The parts collection then lists the three worker
// objects in the order form, parts, print.
TEST_F(ServerObjectModelTest, HandsOutTheSameWorkerObjectsAndListsThemInItsCollection) {
  QltObject* again = nullptr;
  ASSERT_EQ(QltQuillet_qltForm(quillet_, &again), QLT_OK);
  EXPECT_EQ(again, form_);
  again->vtbl->Release(again);

  QltObject* collection = nullptr;
  ASSERT_EQ(QltQuillet_GetPartsCollection(quillet_, &collection), QLT_OK);
  int32_t count = 0;
  ASSERT_EQ(QltCollection_Count(collection, &count), QLT_OK);
  EXPECT_EQ(count, 3);
  // Items are counted from 1, so index k is compared with expected[k - 1]: 1 is the form, 2 the
  // parts object and 3 the print object.
  for (int32_t index = 1; index <= 3; ++index) {
    QltVariant item;
    ASSERT_EQ(QltCollection_Item(collection, index, &item), QLT_OK);
    ASSERT_EQ(item.type, QLT_VT_OBJECT);
    const QltObject* expected[] = {form_, parts_, print_};
    EXPECT_EQ(item.value.object, expected[index - 1]) << index;
    QltVariantClear(&item);
  }
  QltVariant outside;
  // Index 4 is one past the count of 3. The call fails as an exception, and its number is read
  // back with QltLastError rather than from an out parameter.
  EXPECT_EQ(QltCollection_Item(collection, 4, &outside), QLT_E_EXCEPTION);
  QltErrorInfo error{};
  QltLastError(&error);
  EXPECT_EQ(error.number, 9);

  // Only a collection can take the collection's place: anything else is error 424.
  EXPECT_EQ(QltQuillet_PutPartsCollection(quillet_, form_), QLT_E_EXCEPTION);
  QltLastError(&error);
  EXPECT_EQ(error.number, 424);
  EXPECT_STREQ(error.description, "Object required");

  // A collection of the client's own takes the collection's place.
  QltObject* own = nullptr;
  // The collection the client creates here is the one the getter must return after the put: the
  // same pointer, not a copy.
  ASSERT_EQ(QltCreateCollection(&own), QLT_OK);
  ASSERT_EQ(QltQuillet_PutPartsCollection(quillet_, own), QLT_OK);
  QltObject* now = nullptr;
  ASSERT_EQ(QltQuillet_GetPartsCollection(quillet_, &now), QLT_OK);
  EXPECT_EQ(now, own);
  // Three references are given up: the one the second get added, the one from the client's own
  // creation, and the one from the first get.
  for (QltObject* object : {now, own, collection}) object->vtbl->Release(object);
}

// Each case checks both ways: the name must give the expected id, and that id must give back
// whether the member is a property or a method. The case of the name does not matter, so "QLTFORM"
// and "partscollection" find the same ids as their usual spellings.
TEST_F(ServerObjectModelTest, MembersHaveTheirIdsAndKindsWhateverTheCaseOfTheirNames) {
  struct Case {
    QltObject* object;
    const char* name;
    int32_t id;
    int32_t kind;
  };
  const Case cases[] = {
      {quillet_, "qltPrint", 0x68030000, QLT_MEMBER_PROPERTY},
      {quillet_, "QLTFORM", 0x68030002, QLT_MEMBER_PROPERTY},
      {quillet_, "partscollection", 0x40030003, QLT_MEMBER_PROPERTY},
      {form_, "FileName", 0x60030000, QLT_MEMBER_METHOD},
      {form_, "Q450LabelPitch", 0x6003000A, QLT_MEMBER_METHOD},
      {parts_, "GetInf", 0x60030004, QLT_MEMBER_METHOD},
      {print_, "PreviewToForm", 0x60030007, QLT_MEMBER_METHOD},
  };
  for (const Case& c : cases) {
    QltObject* object = c.object;
    EXPECT_EQ(IdOf(object, c.name), c.id) << c.name;
    int32_t kind = -1;
    EXPECT_EQ(object->vtbl->GetMemberKind(object, c.id, &kind), QLT_OK) << c.name;
    EXPECT_EQ(kind, c.kind) << c.name;
  }
  int32_t id = 0;
  // PrintData belongs to the parts object, so the form's name lookup does not know it. An id that
  // no member holds is refused by Invoke itself, with a status of its own.
  EXPECT_EQ(form_->vtbl->GetIDOfName(form_, "PrintData", &id), QLT_E_UNKNOWN_NAME);
  EXPECT_EQ(form_->vtbl->Invoke(form_, 0x12345, QLT_INVOKE_METHOD, nullptr, 0, nullptr, nullptr),
            QLT_E_MEMBER_NOT_FOUND);
}

// With no document loaded, each listed member answers -1 in its own result type while Invoke
// itself still returns QLT_OK. Text members answer the text "-1" and the others the short -1, so
// the failure shows in the answer and not in the call status.
TEST_F(ServerObjectModelTest, EveryMemberButTheFreeOnesAnswersMinusOneWithoutADocument) {
  struct Case {
    QltObject* object;
    const char* name;
    std::vector<QltVariant> args;
    bool text;
  };
  QltObject* collection = nullptr;
  ASSERT_EQ(QltCreateCollection(&collection), QLT_OK);
  // One collection object is passed as GetInf's argument and is released after the loop.
  const QltVariant collectionArg = ObjectArg(collection);
  const std::vector<Case> cases = {
      {form_, "PrinterName", {}, true},
      {form_, "PrinterName", {TextArg("PDF")}, true},
      {form_, "PaperName", {I2Arg(9)}, true},
      {form_, "PaperName2", {}, true},
      {form_, "JobCheck", {I2Arg(1), I2Arg(5)}, false},
      {form_, "OfflineCheck", {I2Arg(1)}, false},
      {form_, "PrinterFunction", {I2Arg(1)}, false},
      {form_, "Q450Speed", {I2Arg(1)}, false},
      {form_, "Q450Density", {I2Arg(1)}, false},
      {form_, "Q450PeelPosition", {I2Arg(1)}, false},
      {form_, "Q450LabelPitch", {I2Arg(1)}, false},
      {parts_, "PrintData", {TextArg("A"), TextArg("1")}, true},
      {parts_, "Visible", {TextArg("A"), I2Arg(0)}, false},
      {parts_, "TTFont", {TextArg("A"), I2Arg(10), I2Arg(10)}, false},
      {parts_, "ImageFile", {TextArg("A"), TextArg("/nowhere.bmp")}, false},
      {parts_, "GetInf", {collectionArg}, false},
      {print_, "Preview", {}, false},
      {print_, "Preview2", {I2Arg(3)}, false},
      {print_, "Start", {I2Arg(1)}, false},
      {print_, "Start2", {}, false},
      {print_, "PreviewToForm", {RasterArg(nullptr), I2Arg(100)}, false},
  };
  // c is taken by value so that c.args.data() gives a non-const pointer into a vector the loop
  // owns, which Invoke's argument parameter needs.
  for (Case c : cases) {
    QltObject* object = c.object;
    QltVariant result;
    ASSERT_EQ(object->vtbl->Invoke(object, IdOf(object, c.name), QLT_INVOKE_METHOD, c.args.data(),
                                   static_cast<int32_t>(c.args.size()), &result, nullptr),
              QLT_OK)
        << c.name;
    if (c.text) {
      ASSERT_EQ(result.type, QLT_VT_STR) << c.name;
      EXPECT_STREQ(result.value.str, "-1") << c.name;
    } else {
      ASSERT_EQ(result.type, QLT_VT_I2) << c.name;
      EXPECT_EQ(result.value.i2, -1) << c.name;
    }
    QltVariantClear(&result);
  }
  collection->vtbl->Release(collection);
  // FileName with no argument reads the loaded name. With nothing loaded that is the empty text,
  // not "-1".
  EXPECT_EQ(fileName(std::nullopt), QString());
  int16_t result = 7;
  // An offset of 1001 is answered with -1, yet the document still keeps it in posLeft. The pair
  // 1000 and -1000 is answered with 0, so both of those values are inside the accepted range.
  EXPECT_EQ(QltPrint_Position(print_, 1001, 0, &result), QLT_OK);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(document().posLeft, 1001) << "out-of-range offsets are kept";
  EXPECT_EQ(QltPrint_Position(print_, 1000, -1000, &result), QLT_OK);
  EXPECT_EQ(result, 0);
  // PrintEnd and PrintNewPage carry no answer value, and without a document they still return
  // plain success.
  EXPECT_EQ(QltPrint_PrintEnd(print_), QLT_OK);
  EXPECT_EQ(QltPrint_PrintNewPage(print_), QLT_OK);
}

// JobCheck is called with arguments that fail in different ways. Values it cannot convert fail as
// exceptions, each with a number in the error info passed to Invoke. Argument lists with a missing
// first value or one value too many are refused by count, and that refusal fills in no number.
TEST_F(ServerObjectModelTest, FailedCallsCarryTheirErrorAndMissingArgumentsAreRefused) {
  loadParts({MakePart(PartKind::kText, QStringLiteral("A"))});
  struct Case {
    const char* name;
    std::vector<QltVariant> args;
    QltStatus status;
    int32_t errorNumber;
  };
  // The value 40000 is above 32767, so it does not fit a 16-bit jobFlg. The text "70000" is
  // refused for jobCnt the same way, even though it arrives as text.
  const std::vector<Case> cases = {
      {"jobFlg not a number", {TextArg("yes")}, QLT_E_EXCEPTION, 13},
      {"jobFlg too large", {I4Arg(40000)}, QLT_E_EXCEPTION, 6},
      {"jobCnt beyond 16 bits", {I2Arg(1), TextArg("70000")}, QLT_E_EXCEPTION, 6},
      {"jobFlg missing", {MissingArg(), I2Arg(5)}, QLT_E_BAD_ARGUMENT_COUNT, 0},
      {"three arguments", {I2Arg(1), I2Arg(5), I2Arg(5)}, QLT_E_BAD_ARGUMENT_COUNT, 0},
  };
  for (Case c : cases) {
    // error is zeroed on each pass, so a refusal by count, which fills in no number, reads 0
    // rather than the number left by a previous case.
    QltErrorInfo error{};
    QltVariant result;
    EXPECT_EQ(form_->vtbl->Invoke(form_, IdOf(form_, "JobCheck"), QLT_INVOKE_METHOD, c.args.data(),
                                  static_cast<int32_t>(c.args.size()), &result, &error),
              c.status)
        << c.name;
    EXPECT_EQ(error.number, c.errorNumber) << c.name;
    QltVariantClear(&result);
  }
  QltErrorInfo error{};
  QltVariant result;
  // A text that starts with digits but goes on with letters is not read as its leading number:
  // "12abc" fails as a whole instead of becoming 12.
  QltVariant text = TextArg("12abc");
  ASSERT_EQ(form_->vtbl->Invoke(form_, IdOf(form_, "OfflineCheck"), QLT_INVOKE_METHOD, &text, 1, &result, &error),
            QLT_E_EXCEPTION);
  EXPECT_STREQ(error.description, "Type mismatch");
}

// An automation object of the client's own, whose every member answers a text: the typed
// wrappers call it as they call the library's objects, and refuse an answer of another type
// than the member's.
struct TextAnsweringObject {
  QltObject object;
  // Serves as both slots before the name lookup in the table below and always answers 1, so
  // nothing frees the object, which lives on the stack.
  static uint32_t Count(QltObject*) { return 1; }
  static QltStatus Name(QltObject*, const char*, int32_t* id) {
    *id = 1;
    return QLT_OK;
  }
  static QltStatus Kind(QltObject*, int32_t, int32_t* kind) {
    *kind = QLT_MEMBER_METHOD;
    return QLT_OK;
  }
  // Whatever member and arguments are asked for, the answer is a new malloc'd buffer of 5 bytes:
  // the four letters of "text" and the terminating null.
  static QltStatus Answer(QltObject*, int32_t, int32_t, QltVariant*, int32_t, QltVariant* result, QltErrorInfo*) {
    result->type = QLT_VT_STR;
    result->value.str = static_cast<char*>(std::malloc(5));
    std::memcpy(result->value.str, "text", 5);
    return QLT_OK;
  }
};

TEST_F(ServerObjectModelTest, AWrapperRefusesAnAnswerOfAnotherTypeThanItsMembers) {
  // The table is static so it outlives every call made through own.
  static const QltObjectVtbl vtbl = {TextAnsweringObject::Count, TextAnsweringObject::Count, TextAnsweringObject::Name,
                                     TextAnsweringObject::Kind, TextAnsweringObject::Answer};
  TextAnsweringObject own{QltObject{&vtbl}};
  int32_t count = 0;
  int16_t result = 0;
  char* text = nullptr;
  // Count expects a number and Start2 a short, so a text answer makes the typed wrapper report a
  // type mismatch. FileName expects text, so the same answer is passed through unchanged.
  EXPECT_EQ(QltCollection_Count(&own.object, &count), QLT_E_TYPE_MISMATCH);
  EXPECT_EQ(QltPrint_Start2(&own.object, &result), QLT_E_TYPE_MISMATCH);
  EXPECT_EQ(QltForm_FileName(&own.object, nullptr, &text), QLT_OK) << "a text where the member answers one";
  EXPECT_EQ(TakeText(text), QStringLiteral("text"));
}

TEST_F(ServerObjectModelTest, CallsFromAnotherThreadAreRefused) {
  QltStatus named = QLT_OK;
  QltStatus invoked = QLT_OK;
  QltStatus factory = QLT_OK;
  QltStatus created = QLT_OK;
  uint32_t released = 0;
  // Every result is captured by reference and read only after join, so the main thread never reads
  // them while the other thread is still writing.
  std::thread other([&] {
    int32_t id = 0;
    named = form_->vtbl->GetIDOfName(form_, "FileName", &id);
    QltVariant result;
    invoked = form_->vtbl->Invoke(form_, 0x60030000, QLT_INVOKE_METHOD, nullptr, 0, &result, nullptr);
    QltClassFactory* made = nullptr;
    factory = DllGetClassObject(QLT_CLSID_QUILLET, &made);
    QltObject* collection = nullptr;
    created = QltCreateCollection(&collection);
    released = form_->vtbl->Release(form_);
  });
  other.join();
  EXPECT_EQ(named, QLT_E_WRONG_THREAD);
  EXPECT_EQ(invoked, QLT_E_WRONG_THREAD);
  EXPECT_EQ(factory, QLT_E_WRONG_THREAD);
  EXPECT_EQ(created, QLT_E_WRONG_THREAD);
  EXPECT_GE(released, 1u) << "another thread's release does nothing";
  EXPECT_EQ(fileName(std::nullopt), QString()) << "the form object is still there";
}

// A client that releases an object once too often, or calls it after its last release, meets a
// refusal: it never reaches freed memory, and never takes the reference the server holds.
TEST_F(ServerObjectModelTest, AReleasedObjectRefusesEveryLaterCall) {
  QltObject* collection = nullptr;
  ASSERT_EQ(QltCreateCollection(&collection), QLT_OK);
  // This was the client's only reference to the collection, so Release answers 0 and the object is
  // gone.
  EXPECT_EQ(collection->vtbl->Release(collection), 0u);
  int32_t count = 0;
  int32_t id = 0;
  int32_t kind = 0;
  QltVariant result;
  EXPECT_EQ(QltCollection_Count(collection, &count), QLT_E_RELEASED) << "the object is gone";
  EXPECT_EQ(collection->vtbl->GetIDOfName(collection, "Count", &id), QLT_E_RELEASED);
  EXPECT_EQ(collection->vtbl->GetMemberKind(collection, 0, &kind), QLT_E_RELEASED);
  EXPECT_EQ(collection->vtbl->Invoke(collection, 0, QLT_INVOKE_METHOD, nullptr, 0, &result, nullptr), QLT_E_RELEASED);
  // After the last release, AddRef and Release both answer 0, so a late AddRef cannot bring the
  // collection back.
  EXPECT_EQ(collection->vtbl->AddRef(collection), 0u);
  EXPECT_EQ(collection->vtbl->Release(collection), 0u);

  // The form object lives on in the Quillet object after the client's last release.
  EXPECT_EQ(form_->vtbl->Release(form_), 0u);
  // The second release answers 0 like the first, and the reference the Quillet object holds is
  // left in place.
  EXPECT_EQ(form_->vtbl->Release(form_), 0u) << "once too often: refused";
  char* text = nullptr;
  // Between the client's last release and the next hand-out, calls through the form pointer are
  // refused, even though the Quillet object still holds the form.
  EXPECT_EQ(QltForm_FileName(form_, nullptr, &text), QLT_E_RELEASED);
  QltObject* again = nullptr;
  // Handing the form out again makes calls through the same pointer work again, as the fileName
  // check below shows.
  ASSERT_EQ(QltQuillet_qltForm(quillet_, &again), QLT_OK);
  EXPECT_EQ(again, form_) << "the same object, handed out anew";
  EXPECT_EQ(fileName(std::nullopt), QString());
  QltVariant item;
  QltObject* listed = nullptr;
  ASSERT_EQ(QltQuillet_GetPartsCollection(quillet_, &listed), QLT_OK);
  ASSERT_EQ(QltCollection_Item(listed, 1, &item), QLT_OK);
  EXPECT_EQ(item.value.object, form_) << "the collection still holds it";
  QltVariantClear(&item);
  listed->vtbl->Release(listed);
}

// Registration records the class under its name together with its class id and a library path, and
// unregistering removes that record. DllCanUnloadNow answers false while any dispatch object is
// alive or the factory is locked, and answers OK once neither holds.
TEST_F(ServerObjectModelTest, RegistersItsClassAndAnswersTheUnloadTest) {
  ASSERT_EQ(DllRegisterServer(), QLT_OK);
  const std::optional<server::RegisteredClass> found = server::FindRegisteredClass(QStringLiteral("QltServer.Quillet"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->classId, QStringLiteral(QLT_CLSID_QUILLET));
  EXPECT_FALSE(found->libraryPath.isEmpty());
  ASSERT_EQ(DllUnregisterServer(), QLT_OK);
  EXPECT_FALSE(server::FindRegisteredClass(QStringLiteral("QltServer.Quillet")));

  QltClassFactory* factory = nullptr;
  EXPECT_EQ(DllGetClassObject("{00000000-0000-0000-0000-000000000000}", &factory), QLT_E_CLASS_NOT_AVAILABLE);
  ASSERT_EQ(DllGetClassObject(QLT_CLSID_QUILLET, &factory), QLT_OK);
  EXPECT_EQ(DllCanUnloadNow(), QLT_FALSE) << "the fixture's objects are alive";
  // TearDown is called directly, in the middle of the test, to release the fixture's objects. The
  // pointers are then nulled so they no longer point at released objects.
  TearDown();
  quillet_ = form_ = parts_ = print_ = nullptr;
  EXPECT_EQ(server::DispatchObject::LiveObjects(), 0);
  // The factory pointer from DllGetClassObject is still held at this point, yet unloading is
  // allowed. Only LockServer below keeps the server loaded, and LockServer(factory, 0) undoes it.
  EXPECT_EQ(DllCanUnloadNow(), QLT_OK);
  factory->vtbl->LockServer(factory, 1);
  EXPECT_EQ(DllCanUnloadNow(), QLT_FALSE);
  factory->vtbl->LockServer(factory, 0);
  EXPECT_EQ(DllCanUnloadNow(), QLT_OK);
}

}  // namespace
}  // namespace qlt::test
