// The typed C wrappers: each calls its member late-bound, exactly as a client's Invoke would,
// and hands the result back in the member's type.

#include <cstring>
#include <initializer_list>
#include <vector>

#include "server/dispatch_object.h"
#include "server/qlt_server.h"
#include "server/variant_args.h"

using namespace qlt::server;

namespace {

// Calls the member `name` of the object with the arguments; `args` holds them afterwards as the
// member left them.
QltStatus Call(QltObject* object, const char* name, std::vector<QltVariant>& args, QltVariant& result,
               int32_t flags = QLT_INVOKE_METHOD | QLT_INVOKE_PROPERTYGET) {
  // The result is initialized before any check, so every early return, a null object included,
  // leaves the caller a variant it can clear or ignore.
  QltVariantInit(&result);
  if (object == nullptr) return QLT_E_INVALID_ARGUMENT;
  int32_t id = 0;
  // The name is resolved to a dispatch id first; an unknown name fails with GetIDOfName's status,
  // and no Invoke is made.
  QltStatus status = object->vtbl->GetIDOfName(object, name, &id);
  if (status != QLT_OK) return status;
  // A failed call leaves its error as the thread's last error (last_error.h).
  return object->vtbl->Invoke(object, id, flags, args.data(), static_cast<int32_t>(args.size()), &result, nullptr);
}

// Invoke takes a writable argument array, so the list is copied into a vector; whatever the member
// writes back into these copies is dropped, which is why Preview2 and PreviewToForm build their
// own vector.
QltStatus Call(QltObject* object, const char* name, std::initializer_list<QltVariant> list, QltVariant& result) {
  std::vector<QltVariant> args(list);
  return Call(object, name, args, result);
}

// The result in the member's type; a member that answered with another type is a mismatch.
QltStatus TakeText(QltStatus status, QltVariant& result, char** text) {
  // A failed call passes its status through unchanged and leaves *text alone.
  if (status != QLT_OK) return status;
  // On a wrong type or a null out-pointer the result is cleared so the value it holds is released;
  // a null pointer is reported as an invalid argument even when the type was also wrong, and the
  // member has run either way.
  if (result.type != QLT_VT_STR || text == nullptr) {
    QltVariantClear(&result);
    return text == nullptr ? QLT_E_INVALID_ARGUMENT : QLT_E_TYPE_MISMATCH;
  }
  *text = result.value.str;
  return QLT_OK;
}

QltStatus TakeInteger(QltStatus status, QltVariant& result, int16_t* value) {
  if (status != QLT_OK) return status;
  // Unlike the text and object forms, a null value pointer is no error: the integer is dropped and
  // QLT_OK returned. Only a 2-byte integer matches; a member answering with a 4-byte one is a
  // mismatch even when the number fits.
  const bool integer = result.type == QLT_VT_I2;
  if (integer && value != nullptr) *value = result.value.i2;
  QltVariantClear(&result);
  return integer ? QLT_OK : QLT_E_TYPE_MISMATCH;
}

// The same rules as TakeText, for an object reference, which passes to the caller without being
// released.
QltStatus TakeObject(QltStatus status, QltVariant& result, QltObject** object) {
  if (status != QLT_OK) return status;
  if (result.type != QLT_VT_OBJECT || object == nullptr) {
    QltVariantClear(&result);
    return object == nullptr ? QLT_E_INVALID_ARGUMENT : QLT_E_TYPE_MISMATCH;
  }
  *object = result.value.object;
  return QLT_OK;
}

QltStatus TextMember(QltObject* object, const char* name, std::initializer_list<QltVariant> args, char** text) {
  QltVariant result;
  return TakeText(Call(object, name, args, result), result, text);
}

QltStatus IntegerMember(QltObject* object, const char* name, std::initializer_list<QltVariant> args,
                        int16_t* value) {
  QltVariant result;
  return TakeInteger(Call(object, name, args, result), result, value);
}

QltStatus ObjectMember(QltObject* object, const char* name, QltObject** out) {
  QltVariant result;
  return TakeObject(Call(object, name, {}, result), result, out);
}

// For members whose answer is of no use: the result is cleared and only the call's status
// returned.
QltStatus EmptyMember(QltObject* object, const char* name) {
  QltVariant result;
  const QltStatus status = Call(object, name, {}, result);
  QltVariantClear(&result);
  return status;
}

}  // namespace

extern "C" {

// Each of these reads a sub-object property of the quillet, with no arguments.
QltStatus QltQuillet_qltForm(QltObject* quillet, QltObject** form) { return ObjectMember(quillet, "qltForm", form); }
QltStatus QltQuillet_qltParts(QltObject* quillet, QltObject** parts) { return ObjectMember(quillet, "qltParts", parts); }
QltStatus QltQuillet_qltPrint(QltObject* quillet, QltObject** print) { return ObjectMember(quillet, "qltPrint", print); }
QltStatus QltQuillet_GetPartsCollection(QltObject* quillet, QltObject** collection) {
  return ObjectMember(quillet, "PartsCollection", collection);
}
// A property put, not the default method-or-get: the collection is the only argument, and whatever
// the put answers is cleared.
QltStatus QltQuillet_PutPartsCollection(QltObject* quillet, QltObject* collection) {
  std::vector<QltVariant> args = {ObjectArg(collection)};
  QltVariant result;
  const QltStatus status = Call(quillet, "PartsCollection", args, result, QLT_INVOKE_PROPERTYPUT);
  QltVariantClear(&result);
  return status;
}

// A null filePath becomes a missing argument (TextArg), so the member sees it left out.
QltStatus QltForm_FileName(QltObject* form, const char* filePath, char** result) {
  return TextMember(form, "FileName", {TextArg(filePath)}, result);
}
QltStatus QltForm_PrinterName(QltObject* form, const char* priName, char** result) {
  return TextMember(form, "PrinterName", {TextArg(priName)}, result);
}
// paperNo is optional: null leaves the argument out, else its value goes as a 2-byte integer.
QltStatus QltForm_PaperName(QltObject* form, const int16_t* paperNo, char** result) {
  return TextMember(form, "PaperName", {OptionalArg(paperNo, I2Arg)}, result);
}
QltStatus QltForm_PaperName2(QltObject* form, const char* paperName, char** result) {
  return TextMember(form, "PaperName2", {TextArg(paperName)}, result);
}
// In this group the flag is always sent and the pointed-to value only when the pointer is not
// null; for example JobCheck(form, 1, nullptr, &r) sends one integer followed by a missing
// argument.
QltStatus QltForm_JobCheck(QltObject* form, int16_t jobFlg, const int16_t* jobCnt, int16_t* result) {
  return IntegerMember(form, "JobCheck", {I2Arg(jobFlg), OptionalArg(jobCnt, I2Arg)}, result);
}
QltStatus QltForm_OfflineCheck(QltObject* form, int16_t printerFlg, int16_t* result) {
  return IntegerMember(form, "OfflineCheck", {I2Arg(printerFlg)}, result);
}
QltStatus QltForm_PrinterFunction(QltObject* form, int16_t useFlg, const int16_t* selectFunc, int16_t* result) {
  return IntegerMember(form, "PrinterFunction", {I2Arg(useFlg), OptionalArg(selectFunc, I2Arg)}, result);
}
QltStatus QltForm_Q450Speed(QltObject* form, int16_t useFlg, const int16_t* speed, int16_t* result) {
  return IntegerMember(form, "Q450Speed", {I2Arg(useFlg), OptionalArg(speed, I2Arg)}, result);
}
QltStatus QltForm_Q450Density(QltObject* form, int16_t useFlg, const int16_t* density, int16_t* result) {
  return IntegerMember(form, "Q450Density", {I2Arg(useFlg), OptionalArg(density, I2Arg)}, result);
}
QltStatus QltForm_Q450PeelPosition(QltObject* form, int16_t useFlg, const int16_t* peelPosition, int16_t* result) {
  return IntegerMember(form, "Q450PeelPosition", {I2Arg(useFlg), OptionalArg(peelPosition, I2Arg)}, result);
}
QltStatus QltForm_Q450LabelPitch(QltObject* form, int16_t useFlg, const int16_t* pitch, int16_t* result) {
  return IntegerMember(form, "Q450LabelPitch", {I2Arg(useFlg), OptionalArg(pitch, I2Arg)}, result);
}

QltStatus QltParts_PrintData(QltObject* parts, const char* valName, const char* data, char** result) {
  return TextMember(parts, "PrintData", {TextArg(valName), TextArg(data)}, result);
}
QltStatus QltParts_Visible(QltObject* parts, const char* valName, int16_t printFlg, int16_t* result) {
  // Any nonzero printFlg goes as a Boolean true (-1), so 1 and 5 send the same thing; zero sends
  // false.
  return IntegerMember(parts, "Visible", {TextArg(valName), BoolArg(printFlg != 0)}, result);
}
QltStatus QltParts_TTFont(QltObject* parts, const char* valName, double height, double width, const double* space,
                          int16_t* result) {
  return IntegerMember(parts, "TTFont", {TextArg(valName), R8Arg(height), R8Arg(width), OptionalArg(space, R8Arg)},
                       result);
}
QltStatus QltParts_ImageFile(QltObject* parts, const char* valName, const char* fileName, int16_t* result) {
  return IntegerMember(parts, "ImageFile",
                       {TextArg(valName), TextArg(fileName)}, result);
}
QltStatus QltParts_GetInf(QltObject* parts, QltObject* valInf, int16_t* result) {
  return IntegerMember(parts, "GetInf", {ObjectArg(valInf)}, result);
}

// left and top go as 4-byte integers, each left out when its pointer is null.
QltStatus QltPrint_Preview(QltObject* print, const int32_t* left, const int32_t* top, int16_t* result) {
  return IntegerMember(print, "Preview", {OptionalArg(left, I4Arg), OptionalArg(top, I4Arg)}, result);
}
QltStatus QltPrint_Preview2(QltObject* print, int16_t* mag, const int32_t* left, const int32_t* top, int16_t* result) {
  // mag is both sent and written back, so it must be given.
  if (mag == nullptr) return QLT_E_INVALID_ARGUMENT;
  std::vector<QltVariant> args = {I2Arg(*mag), OptionalArg(left, I4Arg), OptionalArg(top, I4Arg)};
  QltVariant answer;
  // The vector outlives the call so the member's write-back to the first argument can be read;
  // *mag takes it whatever the call's status.
  const QltStatus status = Call(print, "Preview2", args, answer);
  *mag = args[0].value.i2;
  return TakeInteger(status, answer, result);
}
QltStatus QltPrint_Start(QltObject* print, int32_t printCnt, const int16_t* printFlg, const int16_t* enddocFlg,
                         int16_t* result) {
  return IntegerMember(print, "Start", {I4Arg(printCnt), OptionalArg(printFlg, I2Arg), OptionalArg(enddocFlg, I2Arg)}, result);
}
QltStatus QltPrint_Start2(QltObject* print, int16_t* result) { return IntegerMember(print, "Start2", {}, result); }
QltStatus QltPrint_PrintEnd(QltObject* print) { return EmptyMember(print, "PrintEnd"); }
QltStatus QltPrint_PrintNewPage(QltObject* print) { return EmptyMember(print, "PrintNewPage"); }
QltStatus QltPrint_Position(QltObject* print, int32_t left, int32_t top, int16_t* result) {
  return IntegerMember(print, "Position", {I4Arg(left), I4Arg(top)}, result);
}
// As Preview2: zoom goes in as the second argument, after the raster, and takes back what the
// member left there.
QltStatus QltPrint_PreviewToForm(QltObject* print, QltRaster* raster, int16_t* zoom, int16_t* result) {
  if (zoom == nullptr) return QLT_E_INVALID_ARGUMENT;
  std::vector<QltVariant> args = {RasterArg(raster), I2Arg(*zoom)};
  QltVariant answer;
  const QltStatus status = Call(print, "PreviewToForm", args, answer);
  *zoom = args[1].value.i2;
  return TakeInteger(status, answer, result);
}

QltStatus QltPrint_AdjustedSettings(QltObject* print, char** result) {
  return TextMember(print, "AdjustedSettings", {}, result);
}

// Count answers a 4-byte integer, so it cannot use TakeInteger; otherwise it follows the same
// rules, a null count included.
QltStatus QltCollection_Count(QltObject* collection, int32_t* count) {
  QltVariant result;
  const QltStatus status = Call(collection, "Count", {}, result);
  if (status != QLT_OK) return status;
  const bool whole = result.type == QLT_VT_I4;
  if (whole && count != nullptr) *count = result.value.i4;
  QltVariantClear(&result);
  return whole ? QLT_OK : QLT_E_TYPE_MISMATCH;
}
// Call initializes *item before anything else, without clearing what it held, and leaves in it
// whatever the member answered, of any type, for the caller to clear.
QltStatus QltCollection_Item(QltObject* collection, int32_t index, QltVariant* item) {
  if (item == nullptr) return QLT_E_INVALID_ARGUMENT;
  return Call(collection, "Item", {I4Arg(index)}, *item);
}
// The caller's variant goes as the only argument and stays the caller's to clear; the member's
// answer is discarded.
QltStatus QltCollection_Add(QltObject* collection, const QltVariant* item) {
  if (item == nullptr) return QLT_E_INVALID_ARGUMENT;
  QltVariant result;
  const QltStatus status = Call(collection, "Add", {*item}, result);
  QltVariantClear(&result);
  return status;
}

}  // extern "C"
