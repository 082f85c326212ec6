#pragma once
// Where a printer's settings and queue are looked at: the print system's web page of the
// queue, or the output folder of the built-in PDF printer. Opened with the desktop's handler,
// never through a shell.

#include <QString>
#include <QUrl>

namespace qlt {

// http://localhost:631/printers/NAME with the name percent-encoded; for the PDF printer its
// output folder.
QUrl PrinterPageUrl(const QString& printerName);

// Opens that page; false when the desktop could not open it. The PDF printer's folder is made
// when it is missing, and a folder that cannot be made or shown is told, naming the folder and
// the cause.
bool OpenPrinterPage(const QString& printerName);

}  // namespace qlt
