#include "tests/corpus/corpus_printing.h"

#include <cmath>

#include "content/label_gs1_pairing.h"
#include "content/parts_text.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/temp_files.h"
#include "platform/page_printer.h"
#include "print/print_data_set.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "render/symbol_cache.h"
#include "server/parts_members.h"
#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/qr/qr_capacity.h"
#include "tests/support/document_reading.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/recording_model_sink.h"

namespace qlt::test {

namespace {

const QString kPrinterName = QStringLiteral("Corpus");
constexpr int kEnglish = 1;
constexpr double kTwipsPerInch = 1440;

// The page that holds the document's label cells and their margin round them, in dots.
QSize PageDots(const PageInfo& page, int dpi) {
  const auto dots = [dpi](double twips) { return static_cast<int>(std::ceil(twips * dpi / kTwipsPerInch)); };
  const double width = 2.0 * page.lPosition_L + page.iLaNum_L * static_cast<double>(page.lLabelSize_W) +
                       (page.iLaNum_L - 1) * static_cast<double>(page.lPosiSpace_LR);
  const double height = 2.0 * page.lPosition_T + page.iLaNum_P * static_cast<double>(page.lLabelSize_H) +
                        (page.iLaNum_P - 1) * static_cast<double>(page.lPosiSpace_TB);
  return QSize(dots(width), dots(height));
}

// The grid's answer to data typed into the part's row: "taken" once its checks pass and the data
// is stored, else the message shown, on one line.
QString GiveThroughGrid(Document& doc, const GivenData& step) {
  PrintDataSet grid(doc);
  grid.FillPrintDataGrid(0);
  int row = 1;
  while (!grid.cellText(PrintDataSet::kNameCol, row).isEmpty() && grid.cellText(PrintDataSet::kNameCol, row) != step.part) {
    ++row;
  }
  if (grid.cellText(PrintDataSet::kNameCol, row).isEmpty()) return QStringLiteral("no row");
  grid.setCellText(PrintDataSet::kDataCol, row, step.data);
  RecordingMessageSink sink;
  const bool taken = grid.CheckPrintData(1) == 0;
  if (taken) grid.StorePrintData(true);
  QStringList shown;
  for (const MessageRequest& request : sink.shown) shown << QString(request.text).replace(u'\n', QStringLiteral(" / "));
  if (!taken) return QStringLiteral("refused: ") + shown.join(QStringLiteral(" // "));
  // A warning the grid gave, the data kept.
  return shown.isEmpty() ? QStringLiteral("taken") : QStringLiteral("taken after: ") + shown.join(QStringLiteral(" // "));
}

// Each step of the data the case is given, and what it answered.
QStringList Give(Document& doc, const std::vector<GivenData>& given) {
  QStringList answers;
  for (const GivenData& step : given) {
    const QString answer =
        step.how == u"PrintData" ? server::PrintData(doc, step.part, step.data) : GiveThroughGrid(doc, step);
    answers << QStringLiteral("%1 \"%2\" \"%3\": %4").arg(step.how, step.part, step.data, answer);
  }
  return answers;
}

}  // namespace

struct CorpusPrinter::Services {
  PrivateFolders folders;
  FakePrintSystem printers;
  FakeDocumentFileHost host;
  RecordingModelSink sink;
};

CorpusPrinter::CorpusPrinter() : services_(std::make_unique<Services>()) {
  services_->printers.add(kPrinterName);
  services_->printers.defaultName = kPrinterName;
}

CorpusPrinter::~CorpusPrinter() {
  ClearTmpFolder();
  ResetGlobals();
}

PrintedCase CorpusPrinter::print(const CorpusCase& c, const QString& documentPath) {
  ResetGlobals();
  LangFlag = kEnglish;
  SetBarTypeNames(LangFlag);
  InitMessages();
  InitQrCapTable();
  InitCtrlCodeTable();
  services_->printers.find(kPrinterName)->dpi = c.dpi;

  PrintedCase printed;
  Document doc;
  // Read as every program opens a document.
  if (const int16_t opened = OpenAsTheProgramsDo(doc, documentPath); opened != 0) {
    printed.error = QStringLiteral("the document was not read (%1)").arg(opened);
    return printed;
  }
  printed.given = Give(doc, c.given);
  printed.warning = FindPrintedLabelGs1PairingWarning(doc.partList()).value_or(QString());
  RefreshPartsText(doc);
  const LabelSnapshot snapshot = TakeLabelSnapshot(doc, SnapshotUse::kPrint);
  PagePrinter printer(PageDots(doc.pageInfo(), c.dpi), c.dpi, c.dpi,
                      [&printed](const QImage& page) { printed.pages.push_back(page); }, &services_->sink);
  SymbolCache symbols;
  for (int page = 1; page <= c.pages; ++page) {
    const PrintedPage result = Printout(printer, snapshot, page, std::nullopt, u"0.0 mm", u"0.0 mm", &symbols);
    if (result.error) {
      printed.error = *result.error;
      // The page that stopped is not part of what was printed.
      return printed;
    }
  }
  printer.endDoc();
  return printed;
}

}  // namespace qlt::test
