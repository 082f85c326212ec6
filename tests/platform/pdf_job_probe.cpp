// A second process for the PDF printer's tests: opens a job titled by its second argument in
// the folder of its first and writes one page, prints "open" (or the job's error), waits for a
// line on its input, then finishes the job and prints the file it became (or the job's error).

#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <iostream>
#include <string>

#include "platform/pdf_print_job.h"
#include "tests/support/recorded_raster_page.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  qlt::PdfPrintJob job(app.arguments().value(1), app.arguments().value(2), QPageSize(QPageSize::A6).size(QPageSize::Point), 72, 1);
  QImage page(QPageSize(QPageSize::A6).sizePixels(72), QImage::Format_RGB32);
  page.fill(Qt::white);
  const bool open = job.isOpen() && qlt::test::AddRasterPage(job, page);
  std::cout << (open ? std::string("open") : job.errorString().toStdString()) << std::endl;
  std::string line;
  std::getline(std::cin, line);
  const bool done = open && job.finish();
  std::cout << (done ? job.path() : job.errorString()).toStdString() << std::endl;
  return done ? 0 : 1;
}
