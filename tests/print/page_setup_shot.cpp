// Shows the page set-up dialog on the display it is given (an Xvfb server started by the
// screenshot test, at one scale), takes the window's pixels from the X server and writes, for
// each language and paper state, a PNG and a JSON list of the dialog's controls: where each lies,
// whether it is visible, whether its caption fits it and the texts it shows.
//
//   page_setup_shot <output folder>

#include "core/globals.h"
#include "core/page_info.h"
#include "print/widgets/page_setup_dialog.h"
#include "tests/support/dialog_shot.h"
#include "tests/support/fake_print_system.h"

namespace {

using namespace qlt;

bool Shoot(const QString& folder, int16_t language, bool userPaper) {
  test::StartShotState(language);
  test::FakePrintSystem printers;
  printers.add(QStringLiteral("Label Printer"),
               {test::FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700, 500),
                test::FakePrintSystem::paper(QStringLiteral("User Defined Size"), 256, 0, 0)});
  printers.defaultName = QStringLiteral("Label Printer");

  InitPageInfo(0, QStringLiteral("Label Printer"), userPaper ? 256 : 9);
  PageInfo& page = PageInfos[0];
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

  PageSetupDialog dialog;
  dialog.Load(0);
  const bool shot =
      test::ShootWindow(dialog, folder, language, userPaper ? QStringLiteral("user_paper") : QStringLiteral("paper"));
  ResetGlobals();
  return shot;
}

}  // namespace

int main(int argc, char** argv) {
  return qlt::test::ShotProgramMain(argc, argv, [](const QString& folder) {
    for (const int16_t language : qlt::test::kShotLanguages) {
      for (const bool userPaper : {false, true}) {
        if (!Shoot(folder, language, userPaper)) return false;
      }
    }
    return true;
  });
}
