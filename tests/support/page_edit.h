#pragma once
// Sets up a test document's page record piecewise: the record is copied, edited and set back.

#include "core/document.h"
#include "core/page_info.h"

namespace qlt::test {

template <typename Edit>
void EditPage(Document& doc, Edit edit) {
  PageInfo page = doc.pageInfo();
  edit(page);
  doc.setPageInfo(page);
}

}  // namespace qlt::test
