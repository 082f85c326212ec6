#include "print/page_loop.h"

namespace qlt {

PagesPrinted JobPages::printPages(const std::function<bool(int32_t page)>& mayBegin,
                                  const std::function<void()>& pageDone) {
  PagesPrinted result;
  const int32_t last = pageCount();
  for (int32_t page = 1; page <= last; ++page) {
    if (mayBegin && !mayBegin(page)) break;
    result.begun = page;
    const PrintedPage printed = print(page);
    if (printed.nextLabel) result.nextLabel = printed.nextLabel;
    if (printed.error) {
      result.labelError = printed.error;
      break;
    }
    if (!error().isEmpty()) break;
    if (pageDone) pageDone();
  }
  return result;
}

}  // namespace qlt
