// Writes the sample document that the editor opens when started by scripts/run.sh: the label
// of the print-run benchmark (text, a serial number, Code 128, a QR code, a DataMatrix, a
// picture and a frame), saved with the document writer. With --many-pictures, the editor
// benchmark's document of 200 parts in its variant with 25 pictures instead (the open box's
// preview of it is measured by file_preview_bench).
//
//   write_sample_document [--many-pictures] <path.qlt>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/many_parts_document.h"
#include "bench/realistic_label.h"
#include "bench/label_parts.h"
#include "core/document.h"
#include "platform/resources.h"

int main(int argc, char** argv) {
  const bool manyPictures = argc == 3 && qstrcmp(argv[1], "--many-pictures") == 0;
  if (argc != 2 && !manyPictures) {
    std::fprintf(stderr, "usage: write_sample_document [--many-pictures] <path.qlt>\n");
    return 2;
  }
  qlt::UseShippedFontConfig();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTemporaryDir folder;
  if (manyPictures) {
    if (!qlt::bench::WriteManyPartsDocument(QString::fromLocal8Bit(argv[2]), folder.path())) {
      std::fprintf(stderr, "cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  qlt::Document label;
  if (!qlt::bench::MakeRealisticLabel(label, qlt::bench::WriteLogoPicture(folder.path()))) {
    std::fprintf(stderr, "the label could not be made\n");
    return 1;
  }
  // The printer's resolution as the page set-up records it; its port names a folder of the
  // machine the sample was made on and is left out.
  qlt::bench::RecordPrinterDpi(label);
  if (!qlt::bench::SaveBenchDocument(label, QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
