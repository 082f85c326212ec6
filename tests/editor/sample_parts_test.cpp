// The sample document the programs ship is one the editor would write: each of its parts, in the
// sample opened as the program opens it, double-clicked where it is the part under the pointer,
// its dialog answered OK as it came up, is recorded as the file holds it, every other part with
// it.

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/part_record_writer.h"
#include "editor/document_form.h"
#include "editor/hit_testing.h"
#include "editor/layout_canvas.h"
#include "tests/editor/opened_editor.h"
#include "tests/editor/recording_runner.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

// The records of the document's parts as its file would hold them.
std::vector<QByteArray> StoredRecords(const Document& doc) {
  std::vector<QByteArray> records;
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) records.push_back(EncodePartRecord(doc.part(n)));
  return records;
}

// The point of part n's box nearest its middle, in twips, where n is the part under the pointer
// (away from the handles of its corners and sides).
std::optional<QPointF> PointOnlyOf(const Document& doc, int16_t n) {
  const PartsRec& part = doc.part(n);
  constexpr int kSteps = 40;
  std::optional<QPointF> nearest;
  int nearestSteps = kSteps;
  for (int i = 1; i < kSteps; ++i) {
    for (int j = 1; j < kSteps; ++j) {
      const QPointF at(part.dPosi_X + part.dSize_W * j / kSteps, part.dPosi_Y + part.dSize_H * i / kSteps);
      const int steps = std::abs(i - kSteps / 2) + std::abs(j - kSteps / 2);
      if (steps >= nearestSteps || HitTestParts(doc, static_cast<float>(at.x()), static_cast<float>(at.y())) != n) {
        continue;
      }
      nearest = at;
      nearestSteps = steps;
    }
  }
  return nearest;
}

// Left button pressed, released, double-clicked and released at a point of the label in twips.
void DoubleClick(DocumentForm& window, QPointF twips) {
  LayoutCanvas& canvas = window.canvas();
  const QPointF at(canvas.pixelX(canvas.atZoom(twips.x())), canvas.pixelY(canvas.atZoom(twips.y())));
  for (const auto& [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                   std::pair{QEvent::MouseButtonRelease, Qt::NoButton},
                                   std::pair{QEvent::MouseButtonDblClick, Qt::LeftButton},
                                   std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
    QMouseEvent event(type, at, canvas.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
  }
}

TEST(SamplePartsTest, EveryPartOfTheSampleComesThroughItsDialogsOkAsTheFileHoldsIt) {
  struct Row {
    const char* part;
    const char* dialog;
  };
  const Row rows[] = {{"Frame", "dlgDraw"},     {"Heading", "dlgText face 0"}, {"Serial", "dlgText face 0"},
                      {"SerialBars", "dlgBarcode"}, {"Link", "dlgQrcode"},         {"Item", "dlgQrcode"},
                      {"Logo", "dlgImage"}};
  test::UsePrivateRuntimeFolder();
  test::PrivateFolders folders;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.part);
    ResetGlobals();
    test::RecordingMessageSink messages;
    test::OpenedEditor editor;
    ASSERT_TRUE(editor.open(test::SamplePath()));
    DocumentForm& window = *editor.main.currentDocument();
    const Document& doc = window.document();
    ASSERT_EQ(CountParts(doc.partList()), static_cast<int16_t>(std::size(rows))) << "a row for every part";
    const std::vector<QByteArray> before = StoredRecords(doc);
    int16_t n = 0;
    while (n < CountParts(doc.partList()) && doc.part(n).sPartsName != QLatin1String(row.part)) ++n;
    ASSERT_LT(n, CountParts(doc.partList())) << "the sample has the part";
    const std::optional<QPointF> at = PointOnlyOf(doc, n);
    ASSERT_TRUE(at.has_value());

    test::RecordingRunner runner;
    int result = QDialog::Rejected;
    runner.script = [&result](QDialog& dialog) {
      auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
      ASSERT_NE(ok, nullptr);
      ok->click();
      result = dialog.result();
    };
    DoubleClick(window, *at);
    EXPECT_EQ(runner.shown, QStringList{QLatin1String(row.dialog)});
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(messages.shown.empty());
    const std::vector<QByteArray> after = StoredRecords(doc);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k) {
      QStringList changed;  // the bytes of the record the OK changed
      for (qsizetype b = 0; b < std::min(after[k].size(), before[k].size()); ++b) {
        if (after[k][b] != before[k][b]) changed << QString::number(b);
      }
      EXPECT_TRUE(changed.isEmpty() && after[k].size() == before[k].size())
          << "part " << k << " (" << doc.part(static_cast<int16_t>(k)).sPartsName.toStdString()
          << "): bytes " << changed.join(u' ').toStdString() << " of its record";
    }
  }
  ResetGlobals();
}

}  // namespace
}  // namespace qlt
