// The end's write-back and the recovery copy kept after a print: the copy holds the numbers the
// print moved on until what supersedes it is on the disk.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>

#include "core/document.h"
#include "core/recovery_copies.h"
#include "light/light_window.h"
#include "light/query_unload.h"
#include "tests/light/light_fixture.h"
#include "tests/support/file_bytes.h"

namespace qlt::test {
namespace {

// Runs `seen` before each box it records.
class WatchingMessageSink : public RecordingMessageSink {
 public:
  explicit WatchingMessageSink(std::function<void()> seen) : seen_(std::move(seen)) {}
  int16_t show(const MessageRequest& request) override {
    seen_();
    return RecordingMessageSink::show(request);
  }

 private:
  std::function<void()> seen_;
};

class WriteBackTest : public LightTest {};

// The document's name is given to a link while the window is open, so the end asks where to
// save it: the copy kept after the print is still on the disk while the user is asked, and goes
// once the document is written elsewhere, or once a new copy holds it when the box is cancelled.
TEST_F(WriteBackTest, TheCopyKeptAfterAPrintGoesOnlyOnceWhatSupersedesItIsOnTheDisk) {
  struct Row {
    int number;
    bool chosen;      // a file chosen in the save box; else the box is cancelled
    int copiesAfter;  // the copies left: the new one when the document was not written
  };
  const Row rows[] = {{1, true, 0}, {2, false, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    const QString path = writeDocument(QStringLiteral("label%1.qlt").arg(row.number));
    start(path);
    Document& doc = window->document();
    ASSERT_TRUE(KeepPrintedDocument(doc, RecoveryProgram::kLight));
    const std::vector<RecoveryCopy> printed = RecoveryCopies();
    ASSERT_EQ(printed.size(), 1u);
    const QString other = dir.filePath(QStringLiteral("other%1").arg(row.number));
    WriteBytes(other, "another file");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(other, path));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere%1.qlt").arg(row.number));
    scripted.scriptAnswer(row.chosen ? std::optional<QString>(elsewhere) : std::nullopt);

    int boxes = 0;
    WatchingMessageSink sink([&] {
      ++boxes;
      EXPECT_TRUE(QFileInfo::exists(printed[0].copyPath)) << "box " << boxes;
    });
    light::WriteBack(doc, QString(), true);
    EXPECT_GT(boxes, 0);
    EXPECT_EQ(QFileInfo::exists(elsewhere), row.chosen);
    const std::vector<RecoveryCopy> after = RecoveryCopies();
    ASSERT_EQ(static_cast<int>(after.size()), row.copiesAfter);
    for (const RecoveryCopy& copy : after) EXPECT_NE(copy.copyPath.toStdString(), printed[0].copyPath.toStdString());
    RemoveThisRunsRecoveryCopies();
    window.reset();
  }
}

}  // namespace
}  // namespace qlt::test
