#pragma once
// What a print run needs around it in tests: what a run is asked for and what it reported,
// with a stop pressed at a chosen moment; a printer that keeps its pages; and the per-print
// data of the current document as the print window fills it. Nothing here is a widget.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "platform/print_job_output.h"
#include "platform/print_system.h"
#include "print/job_printer.h"
#include "print/print_data_set.h"
#include "print/print_job.h"
#include "symbology/bar_type_names.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/recording_message_sink.h"

namespace qlt::test {

// The print system of the programs replaced by another for a scope.
class PrintSystemScope {
 public:
  explicit PrintSystemScope(PrintSystem* system) : previous_(SetPrintSystem(system)) {}
  ~PrintSystemScope() { SetPrintSystem(previous_); }
  PrintSystemScope(const PrintSystemScope&) = delete;
  PrintSystemScope& operator=(const PrintSystemScope&) = delete;

 private:
  PrintSystem* previous_;
};

// A run of `count` pages or labels without start offsets, its pages drawn on `threads` threads
// (0: one for each processor), recording what it reported.
class ScriptedRun : public PrintRunObserver {
 public:
  QString count = QStringLiteral("3");
  bool pages = true;
  int threads = 0;
  int entered = 0;
  int left = 0;
  std::vector<int> sent;
  std::vector<int> refusals;  // the messages of the refusals reported
  QStringList failures;       // the descriptions of the failures reported
  QStringList adjusted;       // the descriptions of the settings reported adjusted
  QStringList printed;        // the destinations of the accepted jobs
  // The parts' data (PartsData) each time the numbers a job would use up were offered, and how
  // often what was kept of them was taken back. Nothing is kept unless `keepsNumbers`.
  std::vector<QStringList> offeredNumbers;
  int numbersTakenBack = 0;
  bool keepsNumbers = true;
  std::function<void()> onEnter;    // when the run enters its printing state
  std::function<void(int)> onPage;  // when a page is begun
  PrintJobRun* underWay = nullptr;  // the run while it runs

  PrintRunRequest request() const {
    PrintRunRequest asked{count, pages};
    asked.threads = threads;
    return asked;
  }

  void runUnderWay(PrintJobRun* run) override { underWay = run; }
  // The stop button, pressed while the run runs.
  void stop() { StopRunUnderWay(underWay); }
  void runStarted(int32_t) override {
    ++entered;
    if (onEnter) onEnter();
  }
  void pageBegun(int32_t page) override {
    sent.push_back(page);
    if (onPage) onPage(page);
  }
  void runEnded() override { ++left; }
  void runRefused(int16_t message) override { refusals.push_back(message); }
  void runFailed(const QString& description) override { failures << description; }
  void settingsAdjusted(const QString& description) override { adjusted << description; }
  void runPrinted(const QString& destination) override { printed << destination; }
  bool numbersAboutToMove(const Document& doc) override;
  void numbersNotMoved(const Document&) override { ++numbersTakenBack; }
};

// A printer that keeps the pages of its jobs: it has the four control fonts unless told
// otherwise, opens pages of 600 x 300 dots at 300 dpi unless told otherwise, and can refuse a
// page.
class RecordingJobPrinter : public JobPrinter {
 public:
  QStringList fonts{"IS_ES_CTRL", "IS_ED_CTRL", "IS_PP_CTRL", "IS_LP_CTRL"};
  QSize pagePixels{600, 300};
  int failOnPage = 0;  // the page (from 1) the job refuses; 0 takes every page
  bool refusesJob = false;  // the finished job is not accepted
  std::function<void()> atFinish;  // as the job is handed over, before it is accepted or not
  int opened = 0;
  std::vector<QImage> pages;
  bool finished = false;
  bool abandoned = false;
  QString deviceAtOpen;       // the printer the job was last opened on
  QString deviceAtFontCheck;  // the printer a font was last set on

  QString setFontName(const PrinterSetup& printer, const QString& fontName) override {
    deviceAtFontCheck = printer.deviceName;
    return fonts.contains(fontName) ? fontName : QStringLiteral("Arial");
  }
  OpenedJob openJob(const Document&, const PrinterSetup& printer, const QString&) override {
    ++opened;
    deviceAtOpen = printer.deviceName;
    OpenedJob job;
    job.output = std::make_unique<Output>(*this);
    job.pixels = pagePixels;
    job.dpi = 300;
    return job;
  }

 private:
  class Output : public PrintJobOutput {
   public:
    explicit Output(RecordingJobPrinter& printer) : printer_(printer) {}
    bool addPage(const QImage& page) override {
      if (static_cast<int>(printer_.pages.size()) + 1 == printer_.failOnPage) return false;
      printer_.pages.push_back(page);
      return true;
    }
    bool finish() override {
      if (printer_.atFinish) printer_.atFinish();
      if (printer_.refusesJob) return false;
      printer_.finished = true;
      return true;
    }
    void abandon() override {
      if (!printer_.finished) printer_.abandoned = true;
    }
    QString errorString() const override { return QStringLiteral("The printer stopped taking pages."); }

   private:
    RecordingJobPrinter& printer_;
  };
};

// The fake printer "Doc" with A4 paper (number 9), the printer of the document's page record,
// which prints upright on that paper.
inline FakePrinter& AddDocumentPrinter(FakePrintSystem& printers, Document& doc) {
  FakePrinter& printer = printers.add(QStringLiteral("Doc"), {FakePrintSystem::paper("A4", 9, 21000, 29700)});
  PageInfo page = doc.pageInfo();
  page.sPriName = QStringLiteral("Doc");
  page.iPaperNo = 9;
  page.iOrientation = 1;
  doc.setPageInfo(page);
  return printer;
}

// The data each part of the document holds, fixed, typed at print time and linked: what the
// serial numbers count on in, one text a part.
inline QStringList PartsData(const Document& doc) {
  QStringList data;
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) {
    const PartsRec& part = doc.part(n);
    data << QStringList{part.sLine[0], part.sVarLine[0], part.sBarData, part.sBarVarData, part.sBarLinkData,
                        part.sBar2DData, part.sBar2DVarData, part.sBar2DLinkData}
                .join(u'|');
  }
  return data;
}

inline bool ScriptedRun::numbersAboutToMove(const Document& doc) {
  offeredNumbers.push_back(PartsData(doc));
  return keepsNumbers;
}

// The per-print data of the document as the print window fills it.
inline PrintDataSet FilledPrintData(Document& doc) {
  PrintDataSet data(doc);
  data.SetDispColumnTitle();
  data.FillPrintDataGrid(0);
  return data;
}

// The document set up to print on `queue`, titled `title`: on paper number
// `paper` upright, `across` x `down` labels of width x height twips.
inline void PrintOnQueue(Document& doc, const QString& queue, const QString& title, int16_t paper, int16_t across,
                         int16_t down, int32_t width, int32_t height) {
  InitMessages();
  SetBarTypeNames(1);
  doc.setTitle(title);
  PageInfo page = doc.pageInfo();
  page.sPriName = queue;
  page.iPaperNo = paper;
  page.iOrientation = 1;
  page.iLaNum_L = across;
  page.iLaNum_P = down;
  page.lLabelSize_W = width;
  page.lLabelSize_H = height;
  doc.setPageInfo(page);
}

// The whole run on the printer.
inline void StartRun(ScriptedRun& run, PrintDataSet& data, JobPrinter& printer) {
  PrintJobRun(run.request(), data, printer, run).start();
}

// The whole run of the document on its printer of the installed print system, with the
// per-print data as the print window fills it: the messages it showed.
inline std::vector<MessageRequest> RunOnInstalledPrinter(Document& doc, ScriptedRun& run) {
  PrintDataSet data = FilledPrintData(doc);
  InstalledJobPrinter printer(doc);
  RecordingMessageSink sink;
  StartRun(run, data, printer);
  return sink.shown;
}

}  // namespace qlt::test
