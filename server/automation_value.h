#pragma once
// The values that pass through the automation interface, as the server's members see them, and
// the conversions between them that the members' argument types ask for (Integer, Long, Double,
// Boolean, String), with the run-time errors a failed conversion raises.

#include <QString>
#include <cstdint>
#include <variant>

#include "server/dispatch_ref.h"
#include "server/qlt_server.h"

namespace qlt::server {

// An optional argument the client left out.
struct Missing {
  bool operator==(const Missing&) const = default;
};

using Value = std::variant<std::monostate, Missing, int16_t, int32_t, double, bool, QString, DispatchRef, QltRaster*>;

// A run-time error of a member: it reaches the client as a failed call with this number and
// description.
struct AutomationError {
  int32_t number;
  QString description;
};

// The errors the conversions raise.
[[noreturn]] void ThrowTypeMismatch();
[[noreturn]] void ThrowOverflow();

bool IsMissing(const Value& value);

// An argument as String: numbers in their general form, Booleans as "True" or "False", empty as
// the empty text. An object, a raster or a missing value: type mismatch.
QString ToText(const Value& value);
// An argument as Integer: numbers rounded halves to even, a text that is wholly a number, True
// -1 and False 0, empty 0; overflow outside -32768 to 32767; type mismatch otherwise.
int16_t ToInteger(const Value& value);
// The same as Long (32-bit).
int32_t ToLong(const Value& value);
// An argument as Double.
double ToDouble(const Value& value);
// An argument as Boolean: a number is true when not 0; the texts "True" and "False" (any case)
// or a text that is a number.
bool ToBoolean(const Value& value);
// The number a Variant argument stands for where a member reads it from its text: the leading
// number of the text (0 when it has none), rounded halves to even; overflow outside the 16-bit
// range.
int16_t LeadingInteger(const Value& value);

// Between the values and the variants of the C interface. A string variant becomes a QString;
// an object variant takes a reference of its own.
Value FromVariant(const QltVariant& variant);
// Fills `variant` (which the caller has emptied): strings are copied as UTF-8 the client frees,
// objects carry one reference for the client.
void ToVariant(const Value& value, QltVariant& variant);

}  // namespace qlt::server
