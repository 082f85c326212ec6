#pragma once
// The GS1 application-identifier table of the text dialog's assist face, read from the file
// AI.INI that the program ships: a heading line, then one identifier a line as comma-separated
// fields: the identifier, its format mask, one entry per element ("0" fixed length, anything
// else variable) joined by "+", and the data length (followed by "V" when it is a maximum).
// The data of file line k belongs to row k of the dialog's grid; line 0 is the heading.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace qlt {

// Rows of the grid, heading row 0 included: at most 129 identifiers.
inline constexpr int kAiTableRows = 130;

struct AiTableRow {
  QString identifier;  // field 0; empty for a row without an identifier
  QString mask;        // field 1
  QString elements;    // field 2, as the file holds it
  QString length;      // field 3
};

struct AiTable {
  std::array<AiTableRow, kAiTableRows> rows{};
  int identifiers = 0;  // rows that hold one
};

// The shipped file: AI.INI in the resources folder.
QString AiTablePath();

// Reads the table (CP932 text). A line with fewer than four fields, with an empty third field,
// with a negative length or past the last row of the grid is passed over; an empty line leaves
// its row empty. Nothing when the file cannot be read.
std::optional<AiTable> ReadAiTable(const QString& path);

// Field 2 as the grid shows it: each entry as "固定" / "Fix" ("0") or "可変" / "var" (any other),
// joined by " + ". lang 0 Japanese, any other value English.
QString AiElementWords(const QString& elements, int16_t lang);

}  // namespace qlt
