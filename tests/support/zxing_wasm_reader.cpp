#include "tests/support/zxing_wasm_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

namespace qlt::test {

std::vector<std::optional<WasmDecodedSymbol>> ReadWithZxingWasm(const std::vector<QImage>& images,
                                                                const WasmReadOptions& options) {
  const QString decoders = QStringLiteral(QUILLET_TEST_DECODERS);
  const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
  if (node.isEmpty() || !QFileInfo::exists(decoders + QStringLiteral("/node_modules/zxing-wasm"))) {
    throw std::runtime_error("zxing-wasm is not installed: run scripts/setup.sh");
  }
  QTemporaryDir folder;
  if (!folder.isValid()) {
    throw std::runtime_error("no temporary folder for the symbol pictures");
  }
  QStringList arguments{decoders + QStringLiteral("/read_symbol.cjs")};
  if (options.pure) {
    arguments << QStringLiteral("--pure");
  }
  if (!options.formats.isEmpty()) {
    arguments << QStringLiteral("--formats=") + options.formats;
  }
  QStringList files;
  for (size_t i = 0; i < images.size(); ++i) {
    const QString file = folder.filePath(QStringLiteral("symbol%1.png").arg(i));
    if (!images[i].save(file, "PNG")) {
      throw std::runtime_error("cannot write a symbol picture");
    }
    files << file;
  }
  QProcess reader;
  reader.start(node, arguments + files);
  if (!reader.waitForFinished(120000) || reader.exitStatus() != QProcess::NormalExit ||
      reader.exitCode() != 0) {
    throw std::runtime_error("zxing-wasm failed: " + reader.readAllStandardError().toStdString());
  }
  std::vector<std::optional<WasmDecodedSymbol>> answers(images.size());
  const QList<QByteArray> lines = reader.readAllStandardOutput().split('\n');
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.split('\t');
    const qsizetype index = files.indexOf(QString::fromUtf8(fields.at(0)));
    if (index < 0 || fields.size() < 7) {
      continue;
    }
    answers[static_cast<size_t>(index)] = WasmDecodedSymbol{
        QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2]), QString::fromUtf8(fields[3]),
        QString::fromUtf8(fields[4]), QByteArray::fromHex(fields[5]), QString::fromUtf8(fields[6])};
  }
  return answers;
}

}  // namespace qlt::test
