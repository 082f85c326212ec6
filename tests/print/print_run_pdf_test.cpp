// A run counted in labels on the built-in PDF printer, read back with poppler: 25 labels on a
// sheet of 3 x 4 give three pages, the third with its first cell alone.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

#include "core/document_slots.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/printer_object.h"
#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "print/job_printer.h"
#include "print/print_data_grid.h"
#include "print/print_job.h"
#include "symbology/bar_type_names.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_parts.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

class LabelsWindow : public PrintRunWindow {
 public:
  QString countText() const override { return QStringLiteral("25"); }
  bool countsPages() const override { return false; }
  QString startX() const override { return QStringLiteral("0.0 mm"); }
  QString startY() const override { return QStringLiteral("0.0 mm"); }
  void enterPrintingState(int32_t) override {}
  void showPageSent(int32_t) override {}
  void leavePrintingState() override {}
  void redrawLayoutForPrint() override {}
  bool closed() const override { return false; }
};

class NoPalette : public ControlCodePalette {
  void StartCtrlDisp(int16_t, const std::function<void(const QString&)>&) override {}
};
class NoEditor : public MultiLineEditor {
  void showModal() override {}
};

QString RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QRect DarkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

class PrintRunPdfTest : public test::RenderTest {};

TEST_F(PrintRunPdfTest, TwentyFiveLabelsOnThreeByFourGiveThreePagesTheLastWithOneLabel) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
    GTEST_SKIP() << "poppler-utils is not installed";
  }
  InitMessages();
  test::FakePrinter& pdf =
      printers_.add(PdfPrinter::name(), {test::FakePrintSystem::paper(QStringLiteral("A6"), 70, 10500, 14800)});
  pdf.dpi = 100;
  const QString folder = folders_.root() + QStringLiteral("/pdf");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), folder));
  DocTitle[0] = QStringLiteral("Sheet");

  PageInfo& page = PageInfos[DocNo];
  page.sPriName = PdfPrinter::name();
  page.iPaperNo = 70;
  page.iOrientation = 1;
  page.iLaNum_P = 3;
  page.iLaNum_L = 4;
  page.lLabelSize_W = 1440;
  page.lLabelSize_H = 1440;
  page.lPosition_L = 144;
  page.lPosition_T = 144;
  PartsRec box = test::MakePart(PartKind::kBox, QStringLiteral("BOX"), 0, 0, 0, 720, 720);
  box.iBackMode = 1;
  box.dLineWidth = 1;
  test::AppendPart(box);

  QWidget parent;
  NoPalette palette;
  NoEditor editor;
  PrintDataGrid grid(&parent, palette, editor);
  grid.FillPrintDataGrid(0);
  LabelsWindow window;
  InstalledJobPrinter printer;
  test::RecordingMessageSink sink;
  PrintJobRun(window, grid, printer).start();
  EXPECT_TRUE(sink.shown.empty());

  const QString path = QDir(folder).filePath(QStringLiteral("Sheet.pdf"));
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {path}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
  const QString prefix = QDir(folder).filePath(QStringLiteral("p3"));
  RunTool(QStringLiteral("pdftoppm"), {"-r", "50", "-f", "3", "-l", "3", "-png", "-singlefile", path, prefix});
  const QImage third = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(third.isNull());
  // The first cell's half-inch box at (0.1, 0.1) inch, nothing else.
  const QRect ink = DarkBox(third);
  EXPECT_LE(std::abs(ink.left() - 5), 1);
  EXPECT_LE(std::abs(ink.top() - 5), 1);
  EXPECT_LE(std::abs(ink.right() - 29), 1);
  EXPECT_LE(std::abs(ink.bottom() - 29), 1);
}

}  // namespace
}  // namespace qlt
