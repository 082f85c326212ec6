// Shows the print window for a small document of variable parts on the display it is given
// (an Xvfb server started by the screenshot test, at one scale) and writes, for each language, a
// PNG of the window and a JSON list of its controls and texts.
//
//   print_window_shot <output folder>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "print/widgets/print_window.h"
#include "tests/support/dialog_shot.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/fake_print_system.h"

namespace {

using namespace qlt;

void PutDocument(Document& doc) {
  InitPageInfo(doc, QStringLiteral("Label Printer"), 300);
  PageInfo page = doc.pageInfo();
  page.iLaNum_P = 3;
  page.iLaNum_L = 2;
  doc.setPageInfo(page);
  std::vector<PartsRec> parts{test::FixturePart(PartKind::kBox, DataMode::kFixed, 0)};
  for (const int16_t kind : {PartKind::kText, PartKind::kBarcode, PartKind::kBar2D}) {
    PartsRec part = test::FixturePart(kind, DataMode::kVariable, static_cast<int>(parts.size()), 1);
    part.iMultiLine = 0;
    parts.push_back(part);
  }
  parts.push_back(test::FixturePart(PartKind::kText, DataMode::kFixed, static_cast<int>(parts.size())));
  test::PutParts(doc, parts);
}

bool Shoot(const QString& folder, int16_t language) {
  test::StartShotState(language);
  test::FakePrintSystem printers;
  printers.add(QStringLiteral("Label Printer"),
               {test::FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700, 500),
                test::FakePrintSystem::paper(QStringLiteral("Tag 50 x 30"), 300, 5000, 3000)});
  printers.defaultName = QStringLiteral("Label Printer");
  Document doc;
  PutDocument(doc);

  PrintWindow window(doc);
  window.Load();
  const bool shot = test::ShootWindow(window, folder, language);
  ResetGlobals();
  return shot;
}

}  // namespace

int main(int argc, char** argv) {
  return qlt::test::ShotProgramMain(argc, argv, [](const QString& folder) {
    for (const int16_t language : qlt::test::kShotLanguages) {
      if (!Shoot(folder, language)) return false;
    }
    return true;
  });
}
