#pragma once
// The work of the parts object's members on the named parts of the process' document; the
// dispatch (parts_object.h) has already refused them with -1 when no document is loaded.

#include <QString>
#include <cstdint>
#include <optional>

#include "server/automation_value.h"

namespace qlt {
class Document;
}

namespace qlt::server {

class CollectionObject;

// Without data the part's data; with it "0", "-2" (no such part) or "-3" (data refused).
QString PrintData(Document& doc, const QString& valName, const std::optional<QString>& data);
int16_t Visible(Document& doc, const QString& valName, bool printFlg);
// `space` is the Variant argument as given (Missing when left out).
int16_t TTFont(Document& doc, const QString& valName, double height, double width, const Value& space);
int16_t ImageFile(Document& doc, const QString& valName, const QString& fileName);
// Adds one collection per named part to `valInf`: 0, or -2 when no part has a name.
int16_t GetInf(const Document& doc, CollectionObject& valInf);

}  // namespace qlt::server
