/*
 * Sets up the whole process once, on the first FuzzRun, and resets the shared state around each
 * run. The constructor resets globals, dot fonts and defaults, then puts itself in as the document
 * file host. The destructor puts back the host it replaced, empties the temporary folder and
 * resets globals and dot fonts again. input() writes each input into one shared folder.
 */
#include "tests/fuzz/fuzz_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "content/dot_font.h"
#include "core/globals.h"
#include "core/startup_defaults.h"
#include "core/temp_files.h"
#include "platform/resources.h"
#include "symbology/escapes/ctrl_code_table.h"

namespace qlt::fuzz {

namespace {

// The private folders of the process; removed when it ends.
const QTemporaryDir& ProcessFolder() {
  // A function-local static, made on the first call and shared by every run in the process.
  static const QTemporaryDir folder;
  return folder;
}

void UsePrivateFolder(const char* variable, const QString& path) {
  QDir().mkpath(path);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv(variable, QFile::encodeName(path));
}

void StartProcess() {
  const QString root = ProcessFolder().path();
  UsePrivateFolder("XDG_CONFIG_HOME", root + QStringLiteral("/config"));
  UsePrivateFolder("XDG_CACHE_HOME", root + QStringLiteral("/cache"));
  UsePrivateFolder("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
  QDir().mkpath(FuzzRun::inputFolder());
  // A socket nobody listens on: no print server is ever asked, whatever the machine runs.
  qputenv("CUPS_SERVER", QFile::encodeName(root + QStringLiteral("/no-print-server")));
  UseShippedFontConfig();
  // The application is static so it outlives each run; offscreen is used only if no platform is
  // already chosen.
  if (QCoreApplication::instance() == nullptr) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quillet_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
  }
  InitCtrlCodeTable();
}

}  // namespace

FuzzRun::FuzzRun() {
  // Initialising a local static runs StartProcess once per process, however many runs follow.
  static const bool started = (StartProcess(), true);
  (void)started;
  ResetGlobals();
  ResetDotFonts();
  InitDefaults();
  previous_ = SetDocumentFileHost(this);
}

FuzzRun::~FuzzRun() {
  SetDocumentFileHost(previous_);
  ClearTmpFolder();
  ResetGlobals();
  ResetDotFonts();
}

QString FuzzRun::inputFolder() { return ProcessFolder().path() + QStringLiteral("/input"); }

QString FuzzRun::input(QByteArrayView bytes, const QString& name) const {
  const QString path = inputFolder() + u'/' + name;
  QFile file(path);
  // Truncating keeps a shorter input from ending in the bytes of a longer earlier one; if the open
  // fails, the path is still returned.
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes.data(), bytes.size());
  return path;
}

}  // namespace qlt::fuzz
