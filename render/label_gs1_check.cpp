/*
 * Turns a GS1 fault found in a part's data into words for one label: the fault's message, then a
 * line naming the part, the label and the reason.
 */
#include "render/label_gs1_check.h"

#include "content/part_gs1_data.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/user_language_text.h"
#include "render/print_error_texts.h"

namespace qlt {

std::optional<QString> FindLabelGs1Error(const PartsRec& part, int16_t n, int32_t label, const QString& data) {
  const std::optional<BarDataFault> fault = FindPartGs1Fault(part, data);
  if (!fault) return std::nullopt;
  return MessageText(LangFlag, fault->message) + u'\n' +
         UserText(u"部品「%1」、ラベル %2: %3", u"Part \"%1\", label %2: %3")
             .arg(ErrorPartName(part, n), QString::number(label), fault->reason);
}

}  // namespace qlt
