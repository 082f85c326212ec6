// Opens one stored document as one program opens it, then draws or prints it as that program
// first does, in a process of its own: the tests measure what a document costs there, the most
// memory included, apart from everything their own process holds.
//
//   picture_load_probe <library|light|editor|openbox> <document.qlt>
//
// library: FileName, then Start of one label (the PDF printer writes it); light: QuilletLight's
// open, then the preview window's page; editor: the editor's open, then each part drawn as its
// canvas draws it; openbox: the open box's read and thumbnail. Prints "done" when everything
// was drawn or printed, else "refused" and the words the program gave (a box, the library's
// error), then "peak" and the most bytes the process held (VmHWM).

#include <QApplication>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <functional>
#include <map>

#include "core/document.h"
#include "core/globals.h"
#include "core/startup_defaults.h"
#include "light/light_document.h"
#include "render/document_preview.h"
#include "render/file_preview.h"
#include "render/image_part_pictures.h"
#include "render/label_snapshot.h"
#include "render/preview_cell_painter.h"
#include "render/preview_page_renderer.h"
#include "server/qlt_server.h"
#include "server/server_start.h"
#include "services/document_opening.h"
#include "tests/support/canvas_part_walk.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/test_run.h"
#include "tests/support/test_services.h"

namespace {

using namespace qlt;

// What a program said went wrong; empty when nothing did.
using Entry = std::function<QString(const QString& path)>;

QString TakeText(char* text) {
  const QString taken = QString::fromUtf8(text);
  QltFreeString(text);
  return taken;
}

QString LastErrorWords() {
  char* words = nullptr;
  return QltLastErrorDescription(&words) == QLT_OK ? TakeText(words) : QStringLiteral("(no error kept)");
}

QString Library(const QString& path) {
  server::InitServerTables();
  QltClassFactory* factory = nullptr;
  QltObject* quillet = nullptr;
  QltObject* form = nullptr;
  QltObject* print = nullptr;
  if (DllGetClassObject(QLT_CLSID_QUILLET, &factory) != QLT_OK ||
      factory->vtbl->CreateInstance(factory, &quillet) != QLT_OK || QltQuillet_qltForm(quillet, &form) != QLT_OK ||
      QltQuillet_qltPrint(quillet, &print) != QLT_OK) {
    return QStringLiteral("no library object");
  }
  QString words;
  char* code = nullptr;
  const QByteArray utf8 = path.toUtf8();
  if (QltForm_FileName(form, utf8.constData(), &code) != QLT_OK) {
    words = LastErrorWords();
  } else if (const QString loaded = TakeText(code); loaded != QStringLiteral("0")) {
    words = QStringLiteral("FileName %1").arg(loaded);
  } else {
    int16_t result = 0;
    const int16_t oneLabel = 1;
    if (QltPrint_Start(print, 1, &oneLabel, nullptr, &result) != QLT_OK) words = LastErrorWords();
  }
  for (QltObject* object : {print, form, quillet}) object->vtbl->Release(object);
  return words;
}

QString Light(const QString& path) {
  Document doc;
  if (light::OpenDocument(doc, path) != 0) return QStringLiteral("not opened");
  QString error;
  ReDrawPreview(doc, QSize(600, 400), 100, 0, &error);
  return error;
}

QString Editor(const QString& path) {
  const test::FakeDocumentFileHost host;
  Document doc;
  if (OpenDocument(path, &doc, PictureDecoding::kWhenFirstDrawn) != 0) return QStringLiteral("not opened");
  const LabelSnapshot snapshot = TakeLabelSnapshot(doc, SnapshotUse::kPreview, CanvasPictureDpi(doc));
  DrawingSurface surface = PreviewSurface(snapshot, QSize(600, 400), 100);
  PreviewCellPainter painter(surface, snapshot, {100, std::nullopt, nullptr});
  test::DrawEachPartAlone(painter, snapshot);
  return painter.error();
}

QString OpenBox(const QString& path) {
  Document preview;
  QString comment;
  if (LoadPreviewDocument(preview, path, comment) != 0) return QStringLiteral("not read");
  QImage thumbnail(200, 200, QImage::Format_RGB32);
  thumbnail.fill(Qt::white);
  QString why;
  DrawFilePreview(preview, thumbnail, FilePreviewPercent(3000, preview.pageInfo()), &why);
  return why;
}

// The most memory this process held, in bytes.
long long PeakBytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  test::PrepareTestProgram();
  QApplication application(argc, argv);
  test::InstallTestServices();
  ResetGlobals();
  InitDefaults();
  const std::map<QString, Entry> entries = {
      {QStringLiteral("library"), Library},
      {QStringLiteral("light"), Light},
      {QStringLiteral("editor"), Editor},
      {QStringLiteral("openbox"), OpenBox},
  };
  const auto entry = entries.find(QString::fromLocal8Bit(argv[1]));
  if (entry == entries.end()) return 2;
  QString words;
  {
    // The boxes a program shows are its words too.
    test::RecordingMessageSink boxes;
    words = entry->second(QString::fromLocal8Bit(argv[2]));
    for (const MessageRequest& box : boxes.shown) words += (words.isEmpty() ? QString() : QStringLiteral(" | ")) + box.text;
  }
  if (words.isEmpty()) {
    std::printf("done\n");
  } else {
    std::printf("refused %s\n", qUtf8Printable(words));
  }
  std::printf("peak %lld\n", PeakBytes());
  return 0;
}
