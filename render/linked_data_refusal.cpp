/*
 * Words the refusal of a part whose linked data was cut, in the user's language, and finds the
 * first such part of a list in list order.
 */
#include "render/linked_data_refusal.h"

#include "content/linked_data.h"
#include "core/user_language_text.h"
#include "render/print_error_texts.h"

namespace qlt {

std::optional<QString> LinkedDataCutError(PartList parts, int16_t n) {
  const qsizetype given = LinkedDataCutFrom(parts, n);
  // A cut length of 0 or less means nothing was cut.
  if (given <= 0) return std::nullopt;
  const PartsRec& part = PartAt(parts, n);
  return UserText(u"部品「%1」にリンクしたデータは %2 文字あります。この部品には %3 文字までです。",
                  u"The data linked into part \"%1\" is %2 characters long: the part takes at most %3.")
      .arg(ErrorPartName(part, n))
      .arg(given)
      .arg(LinkedDataMost(part));
}

std::optional<QString> FindLinkedDataCutError(PartList parts) {
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    if (std::optional<QString> error = LinkedDataCutError(parts, n)) return error;
  }
  return std::nullopt;
}

}  // namespace qlt
