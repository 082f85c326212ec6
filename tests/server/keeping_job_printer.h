#pragma once
// A printer for the server's jobs in tests: it keeps every page of its jobs at 1440 dots per
// inch (one dot a twip), has the four control fonts unless told otherwise, keeps the control
// texts, and refuses jobs, pages or their end when told to.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/print_job_output.h"
#include "print/job_printer.h"
#include "tests/support/recording_model_sink.h"

namespace qlt::test {

class KeepingJobPrinter : public JobPrinter {
 public:
  QStringList fonts{"IS_ES_CTRL", "IS_ED_CTRL", "IS_PP_CTRL", "IS_LP_CTRL"};
  std::vector<std::vector<QImage>> jobs;  // the pages of each job opened
  std::vector<bool> sentAsDrawn;          // of each job opened: whether it was asked to go as drawn
  int finished = 0;
  int abandoned = 0;
  RecordingModelSink model;
  // What goes wrong: no job opens (saying `jobError`), the printer takes no page, or it does not
  // take the job.
  bool refusesJobs = false;
  QString jobError = QStringLiteral("Cannot write /nowhere/x.pdf: No such file or directory");
  bool refusesPages = false;
  bool refusesFinish = false;
  QList<AdjustedSetting> adjusted;
  ResolutionOrigin dpiOrigin;

  QString setFontName(const PrinterSetup&, const QString& fontName) override {
    return fonts.contains(fontName) ? fontName : QStringLiteral("Arial");
  }
  OpenedJob openJob(const Document&, const PrinterSetup&, const QString&) override {
    OpenedJob job;
    if (refusesJobs) {
      job.error = jobError;
      return job;
    }
    jobs.emplace_back();
    sentAsDrawn.push_back(false);
    job.output = std::make_unique<Output>(*this, jobs.size() - 1);
    job.pixels = QSize(1600, 800);
    job.dpi = 1440;
    job.modelSink = &model;
    job.adjustedSettings = adjusted;
    job.dpiOrigin = dpiOrigin;
    return job;
  }

 private:
  class Output : public PrintJobOutput {
   public:
    Output(KeepingJobPrinter& printer, std::size_t job) : printer_(printer), job_(job) {}
    bool addPage(const QImage& page) override {
      if (printer_.refusesPages) return false;
      printer_.jobs[job_].push_back(page);
      return true;
    }
    void sendAsDrawn() override { printer_.sentAsDrawn[job_] = true; }
    bool finish() override {
      if (printer_.refusesFinish) return false;
      ++printer_.finished;
      return true;
    }
    void abandon() override { ++printer_.abandoned; }
    QString errorString() const override { return QStringLiteral("The queue is not accepting jobs."); }

   private:
    KeepingJobPrinter& printer_;
    std::size_t job_;
  };
};

}  // namespace qlt::test
