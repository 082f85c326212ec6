// Shows the page set-up dialog on the display it is given (an Xvfb server started by the
// screenshot test, at one scale), takes the window's pixels from the X server and writes, for
// each language and state, a PNG and a JSON list of the dialog's controls: where each lies,
// whether it is visible, whether its caption fits it and the texts it shows. The states: a
// standard paper, the user-defined paper, and a printer whose resolution its far printer gave,
// on a card with uneven margins, after a click on "Set Print Range as Label Size".
//
//   page_setup_shot <output folder>

#include <QPushButton>
#include <QTest>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "print/widgets/page_setup_dialog.h"
#include "tests/support/dialog_shot.h"
#include "tests/support/fake_print_system.h"

namespace {

using namespace qlt;

enum class State { kPaper, kUserPaper, kPrintRange };

const char* StateName(State state) {
  switch (state) {
    case State::kPaper: return "paper";
    case State::kUserPaper: return "user_paper";
    case State::kPrintRange: return "print_range";
  }
  return "";
}

bool Shoot(const QString& folder, int16_t language, State state) {
  const bool userPaper = state == State::kUserPaper;
  test::StartShotState(language);
  test::FakePrintSystem printers;
  printers.add(QStringLiteral("Label Printer"),
               {test::FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700, 500),
                test::FakePrintSystem::paper(QStringLiteral("User Defined Size"), 256, 0, 0)});
  PaperDescription card = test::FakePrintSystem::paper(QStringLiteral("Card"), 301, 10000, 15000);
  card.left = 300;
  card.top = 600;
  card.right = 900;
  card.bottom = 1200;
  test::FakePrinter& forwarding = printers.add(QStringLiteral("Forwarding Printer"), {card});
  forwarding.dpi = 203;
  forwarding.dpiOrigin = {ResolutionSource::kFarPrinter, QStringLiteral("ipp://labels.example:631/printers/zpl"), {},
                          {}};
  printers.defaultName = QStringLiteral("Label Printer");

  Document doc;
  if (state == State::kPrintRange) {
    InitPageInfo(doc, QStringLiteral("Forwarding Printer"), 301);
  } else {
    InitPageInfo(doc, QStringLiteral("Label Printer"), userPaper ? 256 : 9);
  }
  PageInfo page = doc.pageInfo();
  page.iLaNum_P = 3;
  page.iLaNum_L = 2;
  page.lPosition_T = page.lPosition_L = 283;
  page.lPosiSpace_TB = page.lPosiSpace_LR = 142;
  page.bJobChk = 1;
  page.bJobCnt = 5;
  page.bOfflineChk = 1;
  page.bFunction = 1;
  page.bLabelPitch = page.bPrintSpeed = page.bPrintDensity = page.bPeelPosi = 1;
  page.iPrintDensity = 101;
  page.iPeelPosi = -15;
  page.bPaperSize = userPaper ? 1 : 0;
  page.lUserPaper_W = 8504;
  page.lUserPaper_H = 11339;
  if (state == State::kPrintRange) page.iLaNum_P = page.iLaNum_L = 1;  // one label on the card
  doc.setPageInfo(page);

  PageSetupDialog dialog;
  dialog.Load(doc);
  if (state == State::kPrintRange) {
    dialog.move(16, 16);
    if (!test::ShowForShot(dialog)) return false;
    QTest::mouseClick(dialog.controls().cmbLabel, Qt::LeftButton);
  }
  const bool shot = test::ShootWindow(dialog, folder, language, QString::fromLatin1(StateName(state)));
  ResetGlobals();
  return shot;
}

}  // namespace

int main(int argc, char** argv) {
  return qlt::test::ShotProgramMain(argc, argv, [](const QString& folder) {
    for (const int16_t language : qlt::test::kShotLanguages) {
      for (const State state : {State::kPaper, State::kUserPaper, State::kPrintRange}) {
        if (!Shoot(folder, language, state)) return false;
      }
    }
    return true;
  });
}
