#include "dialogs/ai_table.h"

#include <QFile>
#include <QStringList>

#include "core/cp932.h"
#include "core/vb_number.h"
#include "platform/regular_file.h"
#include "platform/resources.h"

namespace qlt {

namespace {

constexpr int kRequiredFields = 4;

}  // namespace

QString AiTablePath() { return ResourcesFolder() + QStringLiteral("/AI.INI"); }

std::optional<AiTable> ReadAiTable(const QString& path) {
  QFile file(path);
  if (!OpenRegularFile(file)) return std::nullopt;
  AiTable table;
  int lineNo = 0;
  while (!file.atEnd()) {
    QByteArray bytes = file.readLine();
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
    const int row = lineNo++;
    if (row >= kAiTableRows) break;
    if (row == 0 || bytes.isEmpty()) continue;
    const QStringList fields = DecodeCp932(bytes).split(u',');
    // The dialog limits the data to the length and takes one off for a check digit: a
    // negative count is damage, and the most negative one would overflow.
    if (fields.size() < kRequiredFields || fields[2].isEmpty() || Val(fields[3]) < 0) continue;
    table.rows[static_cast<std::size_t>(row)] = {fields[0], fields[1], fields[2], fields[3]};
    ++table.identifiers;
  }
  return table;
}

QString AiElementWords(const QString& elements, int16_t lang) {
  const bool japanese = lang == 0;
  QStringList words;
  for (const QString& entry : elements.split(u'+')) {
    if (entry == u"0") {
      words << (japanese ? QStringLiteral("固定") : QStringLiteral("Fix"));
    } else {
      words << (japanese ? QStringLiteral("可変") : QStringLiteral("var"));
    }
  }
  return words.join(QStringLiteral(" + "));
}

}  // namespace qlt
