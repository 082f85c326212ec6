#pragma once
// Every job's page loop: the pages of a run drawn ahead on its threads (print/run_pages.h) and
// the pages one call of the automation library's client prints on the job it keeps open are
// begun, printed and checked the same way, and come to the same result.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "render/label_page_renderer.h"

namespace qlt {

// What printing a job's pages came to.
struct PagesPrinted {
  int32_t begun = 0;  // pages begun
  // The label from which the document's numbered parts go on: that of the last page begun that
  // had one; nothing when no label was begun.
  std::optional<int32_t> nextLabel;
  // Why a label could not be drawn, which ended the pages.
  std::optional<QString> labelError;
};

// Pages on a job, printed in order by printPages; each kind of job says how one page reaches it.
class JobPages {
 public:
  virtual ~JobPages() = default;

  // Pages 1 to the page count, one after another, each begun only when `mayBegin` lets it (when
  // given: false ends the pages before that one) and `pageDone` told after each page that
  // printed. A label that cannot be drawn ends the pages, as does a page the job refuses
  // (error()).
  PagesPrinted printPages(const std::function<bool(int32_t page)>& mayBegin = {},
                          const std::function<void()>& pageDone = {});
  // Why the job refused the first page it refused; empty while it took every page.
  virtual QString error() const = 0;

 private:
  virtual int32_t pageCount() const = 0;
  // Page `page` (from 1), the one after the page printed last, on the job.
  virtual PrintedPage print(int32_t page) = 0;
};

}  // namespace qlt
