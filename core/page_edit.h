#pragma once
// Changes a few fields of a document's page record: the record is copied, edited and set back
// whole, as the document takes it.

#include <type_traits>

#include "core/document.h"
#include "core/page_info.h"

namespace qlt {

// Answers what `edit` answers, if anything; the copy is set back either way, so that what an
// edit set before it answered a refusal stays set.
template <typename Edit>
auto EditPageInfo(Document& doc, Edit edit) {
  PageInfo page = doc.pageInfo();
  if constexpr (std::is_void_v<std::invoke_result_t<Edit&, PageInfo&>>) {
    edit(page);
    doc.setPageInfo(page);
  } else {
    auto answer = edit(page);
    doc.setPageInfo(page);
    return answer;
  }
}

}  // namespace qlt
