#pragma once
// For the programs that take screenshots of a window on an X display: their main, waiting
// until the window is drawn, and writing its pixels as a PNG beside a JSON list of its controls
// (where each lies, whether it is visible, whether its caption fits it, the texts it shows) and
// of the screen it was shown on. The screenshot tests run the programs at each scale and read
// what they wrote with shot_program.h and dialog_shot_checks.h.
//
// Every screenshot is named <window objectName>_<language>_<scale>[_<state>] ("frmPage_en_150",
// "dlgText_ja_100_plain_font"): the user's manual is made from them by those names.

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class QMenu;
class QWidget;
class QWindow;

namespace qlt::test {

// The languages the screenshots are taken in (the language flag: Japanese, English), and the
// tag that names each one's files.
inline constexpr int16_t kShotLanguages[] = {0, 1};
inline QString ShotLanguageTag(int16_t language) { return language == 0 ? QStringLiteral("ja") : QStringLiteral("en"); }

// The scalings the screenshots are taken at, each on a screen of its own size: 100 % on a
// 1366 x 768 screen, 150 % (QT_SCALE_FACTOR=1.5) on a 1600 x 1000 one.
struct ShotScale {
  double factor;
  int screenWidth;
  int screenHeight;
  const char* tag;
};
inline constexpr ShotScale kShotScales[] = {{1.0, 1366, 768, "100"}, {1.5, 1600, 1000, "150"}};

// The tag of the scale the running program draws at ("100", "150").
QString ShotScaleTag();

// <folder>/<objectName>_<language>_<scale>[_<state>] at the scale the program runs at.
QString ShotStem(const QString& folder, const QString& objectName, int16_t language, const QString& state = {});

// Waits (at most 10 s) until the window is exposed, then until what the server shows of it no
// longer changes (at most 10 s more): its paint has reached the server.
bool WaitForExposure(QWindow* window);

// Shows the window and waits until it is drawn; says on stderr when it never is.
bool ShowForShot(QWidget& window);

// The shown window's pixels from the X server into <stem>.png, its controls and texts into
// <stem>.json; says on stderr when either could not be written.
bool SaveDialogShot(const QWidget& window, const QString& stem);

// Shows the window at (16, 16), saves its shot as SaveDialogShot does and hides it again.
bool ShootWindow(QWidget& window, const QString& stem);

// The same, named by the window's objectName: ShotStem(folder, objectName, language, state).
bool ShootWindow(QWidget& window, const QString& folder, int16_t language, const QString& state = {});

// Opens the menu at `at` (global coordinates) as a click on its title does, saves its shot
// named by its objectName (or `state` after it) and closes it.
bool ShootMenu(QMenu& menu, QPoint at, const QString& folder, int16_t language, const QString& state = {});

// The main of a shot program, `<program> <output folder>`: the application with the shipped
// fonts and settings of its own, then `shoot(folder)` (which writes the screenshots). 0 when
// it wrote them all, 1 when one failed, 2 on a wrong command line.
int ShotProgramMain(int argc, char** argv, const std::function<bool(const QString& folder)>& shoot);

// The interface language of a shot: the language flag, the type names, the interface font and
// the toolkit's own texts, as a start in that language or the options dialog leave them.
void UseShotLanguage(int16_t language);

// The program's state before a window is shot, as a start in the language leaves it: the globals
// reset, the messages, defaults, screen metrics and start-up tables built, the language in use.
void StartShotState(int16_t language);

}  // namespace qlt::test
