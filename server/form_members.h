#pragma once
// The work of the form object's members on the page record of the process' document; the
// dispatch (form_object.h) has already refused them with -1 when no document is loaded.
// Arguments that a client may leave out are std::nullopt then.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/printer_setup.h"
#include "server/server_document.h"

namespace qlt::server {

// Loads the document at `filePath` and moves the server between its loaded and unloaded state;
// without a path, the path of the document loaded. "0", "-1", "-2", "-3" as LoadDocument.
// FileName and PrinterName with an argument throw error 396 and change nothing while a print
// job is open: the job belongs to its document and printer until PrintEnd.
QString FileName(ServerDocument& doc, const std::optional<QString>& filePath);
QString PrinterName(ServerDocument& doc, const std::optional<QString>& priName);
QString PaperName(ServerDocument& doc, std::optional<int16_t> paperNo);
QString PaperName2(ServerDocument& doc, const std::optional<QString>& paperName);
int16_t JobCheck(ServerDocument& doc, int16_t jobFlg, std::optional<int16_t> jobCnt);
int16_t OfflineCheck(ServerDocument& doc, int16_t printerFlg);
int16_t PrinterFunction(ServerDocument& doc, int16_t useFlg, int16_t selectFunc);

// The four printer-model values, each with its send switch.
enum class PrinterModelValue { kSpeed, kDensity, kPeelPosition, kLabelPitch };
int16_t SetPrinterModelValue(ServerDocument& doc, PrinterModelValue which, int16_t useFlg, int16_t value);

// Whether the named printer offers the paper: 0; -1 when it does not (and the page record's
// paper stays).
int16_t TrySetPaperSize(const QString& printerName, int16_t paperNo);
// The name of the last of rows 0 to 42 of the paper table with that number; empty when none.
QString PaperNameByNo(const PaperTable& papers, int16_t paperNo);

}  // namespace qlt::server
