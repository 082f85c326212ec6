/*
 * Converts automation arguments between the client's C variants and the Value variant, and turns a
 * Value into the VB-like types members ask for. Each numeric conversion goes through NumberOf,
 * which maps every alternative to a double or raises a type mismatch, and then through Whole,
 * which rounds halves to even and raises overflow outside the target type. Strings leave as
 * malloc'd UTF-8 copies and objects leave with an added reference, both released by the C entry
 * points' free and Release.
 */
#include "server/automation_value.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/vb_number.h"
#include "server/dispatch_object.h"

namespace qlt::server {

namespace {

constexpr int32_t kErrorOverflow = 6;
constexpr int32_t kErrorTypeMismatch = 13;

// Merges the lambdas below into one visitor, so std::visit picks a lambda by the held type; the
// generic lambda catches every type without one of its own.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Clang before 17 deduces the arguments of an aggregate's template only through a guide.
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

// The number a whole text stands for, blanks around it allowed.
std::optional<double> WholeNumber(const QString& text) {
  bool ok = false;
  const double number = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number;
}

double NumberOf(const Value& value) {
  // Empty reads as 0 and True as -1; Missing, an object or a raster reach the generic lambda and
  // raise a type mismatch.
  return std::visit(Overloaded{
                        [](std::monostate) { return 0.0; },
                        [](int16_t v) { return static_cast<double>(v); },
                        [](int32_t v) { return static_cast<double>(v); },
                        [](double v) { return v; },
                        [](bool v) { return v ? -1.0 : 0.0; },
                        [](const QString& v) {
                          const std::optional<double> number = WholeNumber(v);
                          if (!number) ThrowTypeMismatch();
                          return *number;
                        },
                        [](const auto&) -> double { ThrowTypeMismatch(); },
                    },
                    value);
}

template <typename T>
T Whole(double number) {
  const double rounded = RoundHalfEven(number);
  // The test is negated so that a NaN, which fails every comparison, also overflows. For int16_t,
  // 2.5 rounds to 2, while 32767.5 rounds to 32768 and overflows.
  if (!(rounded >= std::numeric_limits<T>::min() && rounded <= std::numeric_limits<T>::max())) ThrowOverflow();
  return static_cast<T>(rounded);
}

char* CopyUtf8(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // malloc pairs with the free in QltFreeString and QltVariantClear; the extra byte copies the
  // terminating zero QByteArray keeps after its data.
  auto* copy = static_cast<char*>(std::malloc(static_cast<std::size_t>(utf8.size()) + 1));
  if (copy == nullptr) throw std::bad_alloc();
  std::memcpy(copy, utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1);
  return copy;
}

}  // namespace

void ThrowTypeMismatch() { throw AutomationError{kErrorTypeMismatch, QStringLiteral("Type mismatch")}; }

void ThrowOverflow() { throw AutomationError{kErrorOverflow, QStringLiteral("Overflow")}; }

bool IsMissing(const Value& value) { return std::holds_alternative<Missing>(value); }

QString ToText(const Value& value) {
  return std::visit(Overloaded{
                        [](std::monostate) { return QString(); },
                        [](int16_t v) { return QString::number(v); },
                        [](int32_t v) { return QString::number(v); },
                        [](double v) { return FormatGeneral(v); },
                        [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); },
                        [](const QString& v) { return v; },
                        [](const auto&) -> QString { ThrowTypeMismatch(); },
                    },
                    value);
}

int16_t ToInteger(const Value& value) { return Whole<int16_t>(NumberOf(value)); }

int32_t ToLong(const Value& value) { return Whole<int32_t>(NumberOf(value)); }

double ToDouble(const Value& value) { return NumberOf(value); }

bool ToBoolean(const Value& value) {
  // Only a text is checked for the words first; any other text goes through NumberOf, so " 0 " is
  // false and "yes" raises a type mismatch.
  if (const QString* text = std::get_if<QString>(&value)) {
    const QString word = text->trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0) return false;
  }
  return NumberOf(value) != 0.0;
}

// Reads through the text form and Val, so "12abc" gives 12 here, where ToInteger raises a type
// mismatch.
int16_t LeadingInteger(const Value& value) { return Whole<int16_t>(Val(ToText(value))); }

Value FromVariant(const QltVariant& variant) {
  // Any type not listed, QLT_VT_EMPTY among them, becomes the empty value; a null string becomes
  // the empty text.
  switch (variant.type) {
    case QLT_VT_MISSING: return Missing{};
    case QLT_VT_I2: return variant.value.i2;
    case QLT_VT_I4: return variant.value.i4;
    case QLT_VT_R8: return variant.value.r8;
    case QLT_VT_BOOL: return variant.value.boolean != 0;
    case QLT_VT_STR: return variant.value.str == nullptr ? QString() : QString::fromUtf8(variant.value.str);
    case QLT_VT_OBJECT: return DispatchRef(DispatchObject::FromInterface(variant.value.object));
    case QLT_VT_RASTER: return variant.value.raster;
    default: return std::monostate{};
  }
}

void ToVariant(const Value& value, QltVariant& variant) {
  std::visit(Overloaded{
                 [&](std::monostate) { variant.type = QLT_VT_EMPTY; },
                 [&](Missing) { variant.type = QLT_VT_MISSING; },
                 [&](int16_t v) {
                   variant.type = QLT_VT_I2;
                   variant.value.i2 = v;
                 },
                 [&](int32_t v) {
                   variant.type = QLT_VT_I4;
                   variant.value.i4 = v;
                 },
                 [&](double v) {
                   variant.type = QLT_VT_R8;
                   variant.value.r8 = v;
                 },
                 [&](bool v) {
                   variant.type = QLT_VT_BOOL;
                   variant.value.boolean = v ? int16_t{-1} : int16_t{0};
                 },
                 [&](const QString& v) {
                   // The copy comes before the type, so a bad_alloc leaves the variant emptied,
                   // with no string type over an unset pointer.
                   variant.value.str = CopyUtf8(v);
                   variant.type = QLT_VT_STR;
                 },
                 [&](const DispatchRef& v) {
                   // A null reference leaves as an empty variant, never as an object variant
                   // holding a null pointer.
                   if (!v) {
                     variant.type = QLT_VT_EMPTY;
                     return;
                   }
                   // This reference is the one the client gives back through Release, as
                   // QltVariantClear does.
                   v.get()->AddRef();
                   variant.type = QLT_VT_OBJECT;
                   variant.value.object = v.get()->interface();
                 },
                 [&](QltRaster* v) {
                   // The raster pointer passes as it is, with no reference taken and no copy made.
                   variant.type = QLT_VT_RASTER;
                   variant.value.raster = v;
                 },
             },
             value);
}

}  // namespace qlt::server
