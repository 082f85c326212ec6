// A second process for the PDF printer's tests: opens a job titled by its second argument in
// the folder of its first, prints the file the job holds, waits for a line on its input, then
// writes one page and finishes the job, printing "done" or the job's error.

#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <iostream>
#include <string>

#include "platform/pdf_print_job.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  qlt::PdfPrintJob job(app.arguments().value(1), app.arguments().value(2), QPageSize(QPageSize::A6), 72, 1);
  std::cout << (job.isOpen() ? job.path() : job.errorString()).toStdString() << std::endl;
  std::string line;
  std::getline(std::cin, line);
  QImage page(QPageSize(QPageSize::A6).sizePixels(72), QImage::Format_RGB32);
  page.fill(Qt::white);
  const bool done = job.addPage(page) && job.finish();
  std::cout << (done ? std::string("done") : job.errorString().toStdString()) << std::endl;
  return done ? 0 : 1;
}
