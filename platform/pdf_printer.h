#pragma once
// The printer that is always there, also on a machine without any other: it writes one PDF
// file per job into a folder of the user's choice. Its folder and resolution are settings. Its
// pages take any size: it offers the common sizes, the label media this machine knows
// (KeptMediaPapers), the user size, and any medium whose size a document gives.

#include <QString>

#include "platform/print_system.h"

namespace qlt {

class PdfPrinter {
 public:
  // Its device name. CUPS queue names cannot hold a blank, so no queue can take it.
  static QString name();

  // Where its files go: the setting "PdfPrinter/Folder", else the user's documents folder.
  static QString folder();

  // Dots per inch: the setting "PdfPrinter/Resolution" (72 to 2400), else 300.
  static int resolution();

  static PrinterState state();
  static PrinterCapabilities capabilities();
};

}  // namespace qlt
