// Shows the part dialogs on the display it is given (an Xvfb server started by the screenshot
// test), in Japanese and in English, on their faces, pages and input modes, and writes for each
// a PNG and a JSON list of the named controls (dialog_shot.h).
//
//   part_dialogs_shot <output folder>

#include <QTabWidget>
#include <functional>

#include "content/dot_font.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/startup_defaults.h"
#include "dialogs/text_dialog.h"
#include "symbology/bar_type_names.h"
#include "symbology/ctrl_code_table.h"
#include "tests/support/dialog_shot.h"
#include "tests/support/document_parts.h"

namespace {

using namespace qlt;

void StartDocument(int16_t language) {
  ResetGlobals();
  InitMessages();
  InitDefaults();
  InitCtrlCodeTable();
  LangFlag = language;
  SetBarTypeNames(language);
  DocInUse[0] = 1;
  PartsRec source = test::MakePart(PartKind::kText, QStringLiteral("SOURCE"));
  test::SetFixedLines(source, {QStringLiteral("12345")});
  source.iLinkSource = 1;
  test::AppendPart(source);
}

struct TextShot {
  const char* name;
  int16_t face;
  int tab;
  int mode;  // the input mode chosen before the shot, -1 none
};

const TextShot kTextShots[] = {
    {"plain_font", TextFace::kPlain, 0, -1},   {"plain_data", TextFace::kPlain, 1, -1},
    {"plain_link", TextFace::kPlain, 1, 2},    {"plain_date", TextFace::kPlain, 1, 3},
    {"dot_font", TextFace::kDotFont, 0, -1},   {"assist_table", TextFace::kGs1Assist, 0, -1},
    {"assist_data", TextFace::kGs1Assist, 1, 1},
};

bool ShootTextDialog(const QString& folder, int16_t language, const TextShot& shot) {
  StartDocument(language);
  TextPartDialog dialog;
  if (!dialog.Load(-1, shot.face)) return false;
  if (shot.mode >= 0) dialog.optDataInput.choose(shot.mode);
  dialog.tabParts->setCurrentIndex(shot.tab);
  return test::ShootWindow(dialog, folder + QStringLiteral("/text_") + test::ShotLanguageTag(language) + u'_' +
                                       QString::fromLatin1(shot.name));
}

}  // namespace

int main(int argc, char** argv) {
  return qlt::test::ShotProgramMain(argc, argv, [](const QString& folder) {
    for (const int16_t language : qlt::test::kShotLanguages) {
      for (const TextShot& shot : kTextShots) {
        if (!ShootTextDialog(folder, language, shot)) return false;
      }
    }
    qlt::ResetGlobals();
    return true;
  });
}
