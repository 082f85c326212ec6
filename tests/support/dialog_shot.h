#pragma once
// For the programs that take screenshots of a window on an X display: their main, waiting
// until the window is drawn, and writing its pixels as a PNG beside a JSON list of its named
// controls (where each lies, whether it is visible, whether its caption fits it). The
// screenshot tests run the programs and read what they wrote with shot_program.h and
// dialog_shot_checks.h.

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class QWindow;

namespace qlt::test {

// The languages the screenshots are taken in (the language flag: Japanese, English), and the
// tag that names each one's files.
inline constexpr int16_t kShotLanguages[] = {0, 1};
inline QString ShotLanguageTag(int16_t language) { return language == 0 ? QStringLiteral("ja") : QStringLiteral("en"); }

// Waits (at most 10 s) until the window is exposed, then lets its first paint reach the server.
bool WaitForExposure(QWindow* window);

// Shows the window and waits until it is drawn; says on stderr when it never is.
bool ShowForShot(QWidget& window);

// The shown window's pixels from the X server into <stem>.png, its controls into <stem>.json;
// says on stderr when either could not be written.
bool SaveDialogShot(const QWidget& window, const QString& stem);

// Shows the window at (16, 16), saves its shot as SaveDialogShot does and hides it again.
bool ShootWindow(QWidget& window, const QString& stem);

// The main of a shot program, `<program> <output folder>`: the application with the shipped
// fonts and settings of its own, then `shoot(folder)` (which writes the screenshots). 0 when
// it wrote them all, 1 when one failed, 2 on a wrong command line.
int ShotProgramMain(int argc, char** argv, const std::function<bool(const QString& folder)>& shoot);

}  // namespace qlt::test
