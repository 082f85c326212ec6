// One snapshot serves any number of drawings at once: pages drawn on two threads equal the
// same pages drawn one after the other on one.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <thread>
#include <vector>

#include "core/page_info.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "tests/render/render_fixture.h"
#include "tests/support/every_kind_document.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
constexpr int kPages = 4;

// Page `page` of the snapshot on a printer of its own.
QImage DrawPage(const LabelSnapshot& snapshot, int32_t page) {
  PagePrinter printer(QSize(1400, 1100), kDpi, kDpi, {});
  const PrintedPage printed = Printout(printer, snapshot, page, std::nullopt, u"0.0 mm", u"0.0 mm");
  EXPECT_FALSE(printed.error.has_value());
  return printer.surface().image();
}

class LabelSnapshotTest : public test::RenderTest {};

TEST_F(LabelSnapshotTest, PagesDrawnOnTwoThreadsEqualPagesDrawnOnOne) {
  setPrinterDpi(kDpi);
  QTemporaryDir folder;
  test::PutEveryKindDocument(doc_, test::WriteEveryKindPicture(folder.path()));
  const LabelSnapshot snapshot = TakeLabelSnapshot(doc_, SnapshotUse::kPrint);

  std::vector<QImage> oneThread;
  for (int32_t page = 1; page <= kPages; ++page) oneThread.push_back(DrawPage(snapshot, page));

  std::vector<QImage> twoThreads(kPages);
  const auto drawEvery = [&](int32_t first) {
    for (int32_t page = first; page <= kPages; page += 2) twoThreads[page - 1] = DrawPage(snapshot, page);
  };
  std::thread odd(drawEvery, 1);
  std::thread even(drawEvery, 2);
  odd.join();
  even.join();

  for (int page = 0; page < kPages; ++page) {
    SCOPED_TRACE(page + 1);
    EXPECT_TRUE(twoThreads[static_cast<std::size_t>(page)] == oneThread[static_cast<std::size_t>(page)]);
  }
  EXPECT_FALSE(oneThread[0] == oneThread[1]);  // each page its own labels
}

}  // namespace
}  // namespace qlt
