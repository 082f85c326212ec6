/*
 * Drives the keys, mouse and window lookup of an X display by running xdotool with DISPLAY set to
 * display_. Every command goes through run(), which gives the command's trimmed output, or nothing
 * when it timed out, crashed or ended with a nonzero code. The boolean methods only report whether
 * the command ran. waitForWindow repeats search() until a visible window matches, and the window
 * id it gives is what focus, click and geometry take.
 */
#include "tests/support/x_keyboard.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <optional>

#include "tests/support/wait_until.h"

namespace qlt::test {

namespace {

// Thirty seconds for each xdotool command.
constexpr int kCommandTimeoutMs = 30000;
// Time between keys, so that a menu or a dialog opened by one key is there for the next.
const QString kKeyDelayMs = QStringLiteral("150");

}  // namespace

// Empty when xdotool is found on the PATH.
QString XKeyboard::problem() {
  return QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() ? QStringLiteral("xdotool is not installed")
                                                                               : QString();
}

std::optional<QString> XKeyboard::run(const QStringList& arguments) const {
  QProcess xdotool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  xdotool.setProcessEnvironment(environment);
  xdotool.start(QStringLiteral("xdotool"), arguments);
  if (!xdotool.waitForFinished(kCommandTimeoutMs)) {
    // The wait after the kill collects the ended process before the QProcess is destroyed.
    xdotool.kill();
    xdotool.waitForFinished();
    return std::nullopt;
  }
  if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0) return std::nullopt;
  // Trimming drops the final newline, so a single window id comes back as is.
  return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

QString XKeyboard::waitForWindow(const QString& namePattern, int timeoutMs) const {
  QString window;
  // WaitUntil's result is not needed: an empty `window` means the time ran out.
  WaitUntil(
      [&] {
        const std::optional<QString> found = search(namePattern);
        // Each matching window is on its own line; the first one is taken.
        if (found && !found->isEmpty()) window = found->split(QLatin1Char('\n')).first();
        return !window.isEmpty();
      },
      std::chrono::milliseconds(timeoutMs));
  return window;
}

// A single search, without waiting.
bool XKeyboard::hasWindow(const QString& namePattern) const {
  const std::optional<QString> found = search(namePattern);
  return found && !found->isEmpty();
}

std::optional<QString> XKeyboard::search(const QString& namePattern) const {
  // Only windows on the screen: a window that is made but not yet shown cannot take the keyboard.
  return run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), namePattern});
}

bool XKeyboard::focus(const QString& window) const {
  // --sync makes xdotool wait until the focus has moved.
  return run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).has_value();
}

bool XKeyboard::keys(const QStringList& keys) const {
  // Each key is pressed 150 ms after the one before.
  return run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), kKeyDelayMs} + keys).has_value();
}

bool XKeyboard::type(const QString& text) const {
  // The characters are typed 20 ms apart.
  return run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}).has_value();
}

bool XKeyboard::click(const QString& window, int x, int y) const {
  // The coordinates are relative to the window; button 1 is clicked there.
  return run({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y),
              QStringLiteral("click"), QStringLiteral("1")})
      .has_value();
}

std::optional<QRect> XKeyboard::geometry(const QString& window) const {
  // "X=16\nY=20\nWIDTH=970\nHEIGHT=690\n..."
  const std::optional<QString> shell = run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
  if (!shell) return std::nullopt;
  QHash<QString, int> values;
  for (const QString& line : shell->split(QLatin1Char('\n'))) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // equals > 0 skips lines without '=' and lines that start with one.
    if (equals > 0) values.insert(line.left(equals), line.mid(equals + 1).toInt());
  }
  // All four fields must be there; a missing one gives nothing rather than a rectangle with a zero
  // in it.
  for (const char* key : {"X", "Y", "WIDTH", "HEIGHT"}) {
    if (!values.contains(QLatin1String(key))) return std::nullopt;
  }
  return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")), values.value(QStringLiteral("WIDTH")),
               values.value(QStringLiteral("HEIGHT")));
}

}  // namespace qlt::test
