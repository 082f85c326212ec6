#include "server/form_members.h"

#include <algorithm>

#include "core/document.h"
#include "core/document_load_checks.h"
#include "core/document_printer.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/page_edit.h"
#include "core/page_info.h"
#include "core/paper_swap.h"
#include "core/printer_query.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "platform/print_system.h"
#include "server/automation_value.h"
#include "server/chosen_paper.h"
#include "server/document_loading.h"
#include "server/job_errors.h"
#include "server/server_job.h"

namespace qlt::server {

namespace {

// The paper lookups of the form object read this many rows of the paper table.
constexpr int kPaperRowsRead = 43;
// VB's "Property cannot be set within a page": a job is open on the document and its printer.
constexpr int32_t kErrorWithinJob = 396;
// VB's "Invalid property value": a document asks for a page no printer prints.
constexpr int32_t kErrorInvalidValue = 380;

QString Code(int16_t code) { return QString::number(code); }

struct ModelField {
  uint8_t PageInfo::*sendSwitch;
  int16_t PageInfo::*field;
  int16_t lowest;
  int16_t highest;
};

ModelField FieldOf(PrinterModelValue which) {
  switch (which) {
    case PrinterModelValue::kSpeed: return {&PageInfo::bPrintSpeed, &PageInfo::iPrintSpeed, 1, 6};
    case PrinterModelValue::kDensity: return {&PageInfo::bPrintDensity, &PageInfo::iPrintDensity, 10, 105};
    case PrinterModelValue::kPeelPosition: return {&PageInfo::bPeelPosi, &PageInfo::iPeelPosi, -200, 200};
    case PrinterModelValue::kLabelPitch: break;
  }
  return {&PageInfo::bLabelPitch, &PageInfo::iLabelPitch, 30, 5000};
}

// The label pitch comes in tenths of a millimetre and is kept in twips.
int16_t StoredValue(PrinterModelValue which, int16_t value) {
  if (which != PrinterModelValue::kLabelPitch) return value;
  return ToInt16(MmToTwips(static_cast<float>(value) / 10.0f));
}

// An open job prints the document it was opened on, on the printer it was opened on, and its
// serials go back into that document when it fails: neither changes until the job has ended.
void RefuseWithinJob(const char* member) {
  if (!CurrentServerJob().isOpen()) return;
  throw AutomationError{kErrorWithinJob, QStringLiteral("%1 cannot be set while a print job is open: end the job "
                                                        "with PrintEnd first.")
                                             .arg(QLatin1String(member))};
}

}  // namespace

QString FileName(ServerDocument& doc, const std::optional<QString>& filePath) {
  if (!filePath) return doc.loadedFileName;
  RefuseWithinJob("FileName");
  QString refusal;
  const int16_t result = LoadDocument(doc.document, *filePath, &refusal);
  if (result == 0) {
    doc.loadedFileName = *filePath;
    doc.docLoaded = 1;
  } else {
    doc.docLoaded = 0;
    doc.loadedFileName.clear();
  }
  // A document refused for what it asks is no damaged file: the call fails saying why.
  if (!refusal.isEmpty()) throw AutomationError{kErrorInvalidValue, refusal};
  return Code(result);
}

QString PrinterName(ServerDocument& doc, const std::optional<QString>& priName) {
  if (!priName) return doc.document.pageInfo().sPriName.text();
  RefuseWithinJob("PrinterName");
  CheckDuePrinter(doc.document);
  const PageInfo kept = doc.document.pageInfo();
  // A swap of the document's medium ends only on a printer that offers the medium.
  const std::optional<PaperSwap> swap = SwapInForce(doc.document);
  PageInfo page = kept;
  page.sPriName = *priName;
  doc.document.setPageInfo(page);
  const bool installed = SelectDocPrinter(doc.document).has_value();
  // A print server that does not answer cannot say whether it has the printer, nor what paper a
  // printer it lists offers (its attributes refused or cut short): the call fails, the page kept.
  if (!installed || !CurrentPrintSystem().capabilities(*priName)) {
    if (const QString why = CurrentPrintSystem().failure(); !why.isEmpty()) {
      doc.document.setPageInfo(kept);
      ThrowJobError(kErrorPrinter, why);
    }
  }
  if (!installed) {
    doc.document.setPageInfo(kept);
    return Code(-2);
  }
  if (swap && !swap->chosen) MoveSwapToPrinter(doc.document, *swap, PaperNaming::kAsThePrinter);
  return Code(0);
}

QString PaperName(ServerDocument& doc, std::optional<int16_t> paperNo) {
  if (paperNo) CheckDuePrinter(doc.document);
  PageInfo page = doc.document.pageInfo();
  if (!paperNo) return Code(page.iPaperNo);
  const QString printer = DocumentPrinterName(doc.document);
  if (TrySetPaperSize(printer, *paperNo) == -1) return Code(-2);
  page.iPaperNo = *paperNo;
  page.sPaperName = PaperNameByNo(FillPaperTable(printer), *paperNo);
  doc.document.setPageInfo(page);
  ChoosePaper(doc.document);
  return Code(0);
}

QString PaperName2(ServerDocument& doc, const std::optional<QString>& paperName) {
  if (paperName) CheckDuePrinter(doc.document);
  PageInfo page = doc.document.pageInfo();
  if (!paperName) return page.sPaperName.padded();
  const int16_t number = FindNameTable(FillPaperTable(DocumentPrinterName(doc.document)), *paperName);
  if (number <= 0) return Code(-2);
  page.iPaperNo = number;
  page.sPaperName = *paperName;
  doc.document.setPageInfo(page);
  ChoosePaper(doc.document);
  return Code(0);
}

int16_t JobCheck(ServerDocument& doc, int16_t jobFlg, std::optional<int16_t> jobCnt) {
  return EditPageInfo(doc.document, [&](PageInfo& page) -> int16_t {
    int16_t result = 0;
    if (jobFlg == 0 || jobFlg == 1) {
      page.bJobChk = static_cast<uint8_t>(jobFlg);
    } else {
      result = -2;
    }
    if (!jobCnt) return result;
    if (*jobCnt <= 0 || *jobCnt >= 100) return -3;
    page.bJobCnt = static_cast<uint8_t>(*jobCnt);
    return result;
  });
}

int16_t OfflineCheck(ServerDocument& doc, int16_t printerFlg) {
  if (printerFlg != 0 && printerFlg != 1) return -2;
  return EditPageInfo(doc.document, [&](PageInfo& page) -> int16_t {
    page.bOfflineChk = static_cast<uint8_t>(printerFlg);
    return 0;
  });
}

int16_t PrinterFunction(ServerDocument& doc, int16_t useFlg, int16_t selectFunc) {
  if (useFlg != 0 && useFlg != 1) return -2;
  return EditPageInfo(doc.document, [&](PageInfo& page) -> int16_t {
    page.bFunction = static_cast<uint8_t>(useFlg);
    if (useFlg == 0) return 0;
    if (selectFunc != 1) return -3;
    page.bFunctionNo = static_cast<uint8_t>(selectFunc - 1);
    return 0;
  });
}

int16_t SetPrinterModelValue(ServerDocument& doc, PrinterModelValue which, int16_t useFlg, int16_t value) {
  if (useFlg != 0 && useFlg != 1) return -2;
  const ModelField field = FieldOf(which);
  return EditPageInfo(doc.document, [&](PageInfo& page) -> int16_t {
    // A use flag of 0 switches sending off: PrinterFunction(0) is not the only way to stop a value.
    page.*field.sendSwitch = static_cast<uint8_t>(useFlg);
    if (useFlg == 0) return 0;
    if (value < field.lowest || value > field.highest) return -3;
    page.*field.field = StoredValue(which, value);
    return 0;
  });
}

int16_t TrySetPaperSize(const QString& printerName, int16_t paperNo) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printerName);
  if (!capabilities) return -1;
  const bool offered = std::any_of(capabilities->papers.begin(), capabilities->papers.end(),
                                   [paperNo](const PaperDescription& paper) { return paper.number == paperNo; });
  return offered ? 0 : -1;
}

QString PaperNameByNo(const PaperTable& papers, int16_t paperNo) {
  QString name;
  for (int row = 0; row < kPaperRowsRead; ++row) {
    const PaperEntry& entry = papers.at(static_cast<std::size_t>(row));
    if (entry.number == paperNo) name = entry.name;
  }
  return name;
}

}  // namespace qlt::server
