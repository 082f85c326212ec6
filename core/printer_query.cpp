#include "core/printer_query.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/document.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/units.h"
#include "platform/paper_numbers.h"
#include "platform/print_system.h"

namespace qlt {

namespace {

// The paper table keeps as much of a name as the printer's paper-name buffer held.
constexpr int16_t kPaperNameBytes = 64;
constexpr int16_t kLastTriedPaper = 1000;
constexpr int kJobsLookedAt = 1024;

float HundredthsMmToTwips(int32_t value) { return MmToTwips(static_cast<float>(value) / 100.0f); }

// A side of a paper, in twips. A driver that gives its papers in whole points (a PPD's 297 x 420
// for A6) has them read back in hundredths of a millimetre, rounded as the print server rounds
// them (104.78 mm, 297.014 points): a side that is exactly that rounding of whole points is those
// points, so that the page reaches the driver as it gives it.
float PaperSideTwips(int32_t hundredths) {
  const int64_t points = std::llround(hundredths * 72.0 / 2540.0);
  if ((points * 2540 + 36) / 72 == hundredths) return static_cast<float>(points * kTwipsPerPoint);
  return HundredthsMmToTwips(hundredths);
}

// The printer's paper as its capabilities describe it; nothing when it cannot be asked or does
// not offer the paper.
std::optional<PaperDescription> ChosenPaper(const PrinterSetup& printer) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printer.deviceName);
  if (!capabilities) return std::nullopt;
  for (const PaperDescription& paper : capabilities->papers) {
    if (paper.number == printer.paperSize) return paper;
  }
  return std::nullopt;
}

// A size given across the paper, turned for landscape.
QSizeF Oriented(const PrinterSetup& printer, const QSizeF& portrait) {
  return printer.orientation == 2 ? portrait.transposed() : portrait;
}

// The size of the printer's paper as the printer lists it, across the paper; for a paper it does
// not list (a queue without media of its own takes the document's), the standard size.
std::optional<QSizeF> ChosenPaperSize(const PrinterSetup& printer) {
  if (const std::optional<PaperDescription> paper = ChosenPaper(printer)) {
    return QSizeF(PaperSideTwips(paper->width), PaperSideTwips(paper->length));
  }
  if (const StandardPaper* standard = FindStandardPaper(printer.paperSize)) {
    return QSizeF(HundredthsMmToTwips(standard->width), HundredthsMmToTwips(standard->length));
  }
  return std::nullopt;
}

// Whether the printer has no media of its own: it says so, or lists none but perhaps the user
// size.
bool OffersNoMediaOfItsOwn(const PrinterCapabilities& capabilities) {
  return capabilities.anyPaper ||
         std::all_of(capabilities.papers.begin(), capabilities.papers.end(),
                     [](const PaperDescription& paper) { return paper.number == kUserPaperNumber; });
}

}  // namespace

QStringList InstalledPrinters() { return CurrentPrintSystem().printerNames(); }

PrinterSetup PrinterWithDefaultPaper(const QString& name) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(name);
  PrinterSetup printer;
  printer.deviceName = name;
  printer.paperSize = capabilities ? capabilities->defaultPaper : int16_t{0};
  return printer;
}

PrinterSetup DefaultPrinter() {
  QString name = CurrentPrintSystem().defaultPrinterName();
  if (name.isEmpty()) {
    const QStringList names = InstalledPrinters();
    if (names.isEmpty()) return {};
    name = names.first();
  }
  return PrinterWithDefaultPaper(name);
}

std::optional<PrinterSetup> SelectDocPrinter(const Document& doc) {
  const QString name = doc.pageInfo().sPriName.text();
  if (!InstalledPrinters().contains(name, Qt::CaseSensitive)) return std::nullopt;
  return PrinterWithDefaultPaper(name);
}

PaperTable FillPaperTable(const QString& printerName) {
  PaperTable table{};
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printerName);
  int k = 0;
  if (capabilities) {
    // Each name keeps its own number; a paper without a name is left out with its number.
    for (const PaperDescription& paper : capabilities->papers) {
      if (k == kPaperTableEntries) break;
      // The user size our printers add is named in the user's language; the printer's own papers
      // (its custom roll too) as it names them.
      const bool userSize = paper.number == kUserPaperNumber && paper.name == QLatin1String(kUserPaperName);
      const QString name = LeftAnsi(userSize ? UserPaperName(LangFlag) : paper.name, kPaperNameBytes);
      if (name.isEmpty()) continue;
      table[k++] = PaperEntry{name, paper.number};
    }
  }
  return table;
}

int16_t FindNameTable(const PaperTable& papers, const QString& paperName) {
  for (const PaperEntry& entry : papers) {
    if (entry.number == 0) break;
    if (entry.name == paperName) return entry.number;
  }
  return -1;
}

std::optional<int16_t> OfferedPaper(const QString& printerName, int16_t paperNo) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printerName);
  if (!capabilities) return std::nullopt;
  const QList<PaperDescription>& papers = capabilities->papers;
  // A printer without media of its own prints the document's paper.
  const bool listed = std::any_of(papers.begin(), papers.end(),
                                  [paperNo](const PaperDescription& paper) { return paper.number == paperNo; });
  if (listed || OffersNoMediaOfItsOwn(*capabilities)) return paperNo;
  const std::optional<Medium> medium = paperNo == kUserPaperNumber ? std::nullopt : MediumOfNumber(paperNo);
  if (!medium || medium->width <= 0) return std::nullopt;
  // The same medium under the printer's own number: of the same margins first.
  std::optional<int16_t> other;
  for (const PaperDescription& paper : papers) {
    if (paper.number == kUserPaperNumber ||
        !SameMediumSize(paper.width, paper.length, medium->width, medium->length)) {
      continue;
    }
    const bool borderless = paper.left == 0 && paper.right == 0 && paper.top == 0 && paper.bottom == 0;
    if (!medium->borderless || *medium->borderless == borderless) return paper.number;
    if (!other) other = paper.number;
  }
  return other;
}

bool TakesAnyPaper(const QString& printerName) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printerName);
  return capabilities && OffersNoMediaOfItsOwn(*capabilities);
}

std::optional<int16_t> PaperOfPageSize(const QString& printerName, const PageInfo& page) {
  if (page.lPaperSize_W <= 0 || page.lPaperSize_H <= 0) return std::nullopt;
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printerName);
  if (!capabilities) return std::nullopt;
  const auto hundredths = [](int32_t twips) {
    return static_cast<int32_t>(std::lround(twips * 2540.0 / double{kTwipsPerInch}));
  };
  const int32_t width = hundredths(page.lPaperSize_W);
  const int32_t height = hundredths(page.lPaperSize_H);
  const QString name = page.sPaperName.text();
  const bool borderlessName = name.contains(QStringLiteral("borderless"), Qt::CaseInsensitive);
  std::optional<int16_t> sized;
  std::optional<int16_t> sameMargins;
  for (const PaperDescription& paper : capabilities->papers) {
    if (paper.number == kUserPaperNumber) continue;
    if (!SameMediumSize(paper.width, paper.length, width, height) &&
        !SameMediumSize(paper.width, paper.length, height, width)) {
      continue;
    }
    if (!name.isEmpty() && (paper.name.compare(name, Qt::CaseInsensitive) == 0 ||
                            paper.mediaName.compare(name, Qt::CaseInsensitive) == 0)) {
      return paper.number;
    }
    const bool borderless = paper.left == 0 && paper.right == 0 && paper.top == 0 && paper.bottom == 0;
    if (!sameMargins && borderless == borderlessName) sameMargins = paper.number;
    if (!sized) sized = paper.number;
  }
  return sameMargins ? sameMargins : sized;
}

void SetPrinterPaper(PrinterSetup& printer, int16_t paperNo) {
  printer.orientation = 1;
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printer.deviceName);
  if (!capabilities) return;
  if (const std::optional<int16_t> offered = OfferedPaper(printer.deviceName, paperNo)) {
    printer.paperSize = *offered;
    return;
  }
  const auto offers = [&](int number) {
    return std::any_of(capabilities->papers.begin(), capabilities->papers.end(),
                       [number](const PaperDescription& paper) { return paper.number == number; });
  };
  for (int16_t number = 0; number <= kLastTriedPaper; ++number) {
    if (offers(number)) {
      printer.paperSize = number;
      return;
    }
  }
}

std::optional<int16_t> PaperNumberOfSize(const QString& printerName, QSizeF twips) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printerName);
  if (!capabilities || capabilities->dpi <= 0) return std::nullopt;
  // A medium of the page's size, to a dot of the printer: its own page is then the document's.
  const double sameSize = double{kTwipsPerInch} / capabilities->dpi;
  const auto near = [sameSize](int32_t hundredths, double wanted) {
    return std::abs(static_cast<double>(hundredths) * double{kTwipsPerInch} / 2540.0 - wanted) <= sameSize;
  };
  for (const PaperDescription& paper : capabilities->papers) {
    if (paper.number == kUserPaperNumber) continue;
    if ((near(paper.width, twips.width()) && near(paper.length, twips.height())) ||
        (near(paper.width, twips.height()) && near(paper.length, twips.width()))) {
      return paper.number;
    }
  }
  return std::nullopt;
}

std::optional<int16_t> PaperNumberHolding(const QString& printerName, QSizeF twips, int16_t orientation) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printerName);
  if (!capabilities) return std::nullopt;
  const float slack = HundredthsMmToTwips(50);
  std::optional<int16_t> smallest;
  double smallestArea = 0;
  for (const PaperDescription& paper : capabilities->papers) {
    if (paper.number == kUserPaperNumber) continue;
    const QSizeF upright(HundredthsMmToTwips(paper.width), HundredthsMmToTwips(paper.length));
    const QSizeF page = orientation == 2 ? upright.transposed() : upright;
    if (page.width() + slack < twips.width() || page.height() + slack < twips.height()) continue;
    const double area = page.width() * page.height();
    if (!smallest || area < smallestArea) {
      smallest = paper.number;
      smallestArea = area;
    }
  }
  return smallest;
}

QString GetPrinterPort(const QString& printerName) {
  const std::optional<PrinterState> state = CurrentPrintSystem().printerState(printerName);
  return state ? state->port : QString();
}

QString GetPrinterDriverName(const QString& printerName) {
  const std::optional<PrinterState> state = CurrentPrintSystem().printerState(printerName);
  return state ? state->driverName : QString();
}

int16_t IsPrinterOffline(const QString& printerName) {
  const std::optional<PrinterState> state = CurrentPrintSystem().printerState(printerName);
  return !state || state->offline ? 1 : 0;
}

int16_t CountPrintJobs(const QString& printerName) {
  const std::optional<QList<PrintJob>> jobs = CurrentPrintSystem().jobs(printerName);
  if (!jobs) return 0;
  const qsizetype looked = std::min<qsizetype>(jobs->size(), kJobsLookedAt);
  return static_cast<int16_t>(
      std::count_if(jobs->begin(), jobs->begin() + looked, [](const PrintJob& job) { return !job.printed; }));
}

QSizeF PrinterScaleSize(const PrinterSetup& printer) {
  const QSizeF page = PrinterPageSize(printer);
  const QMarginsF margins = PrinterMargins(printer);
  return QSizeF(page.width() - margins.left() - margins.right(), page.height() - margins.top() - margins.bottom());
}

QSizeF PrinterPageSize(const PrinterSetup& printer) {
  if (printer.paperSize == kUserPaperNumber) return QSizeF(printer.width, printer.height);
  const std::optional<QSizeF> paper = ChosenPaperSize(printer);
  return paper ? Oriented(printer, *paper) : QSizeF();
}

QMarginsF PrinterMargins(const PrinterSetup& printer) {
  const std::optional<PaperDescription> paper =
      printer.paperSize == kUserPaperNumber ? std::nullopt : ChosenPaper(printer);
  if (!paper) return {};
  const QMarginsF across(HundredthsMmToTwips(paper->left), HundredthsMmToTwips(paper->top),
                         HundredthsMmToTwips(paper->right), HundredthsMmToTwips(paper->bottom));
  if (printer.orientation != 2) return across;
  // A landscape page lies on its paper turned a quarter counter-clockwise: its top along the
  // paper's left edge, its left along the paper's bottom.
  return QMarginsF(across.bottom(), across.left(), across.top(), across.right());
}

int16_t PrinterDpi(const QString& printerName) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printerName);
  // A resolution the 16-bit field cannot hold is none, never another one.
  if (!capabilities || capabilities->dpi <= 0 || capabilities->dpi > INT16_MAX) return 0;
  return static_cast<int16_t>(capabilities->dpi);
}

std::optional<ResolutionOrigin> PrinterResolutionOrigin(const QString& printerName) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printerName);
  if (!capabilities) return std::nullopt;
  return capabilities->dpiOrigin;
}

QString MediaLeftOut(const QString& printerName) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printerName);
  QStringList told;
  if (capabilities && !capabilities->mediaProblem.isEmpty()) told << capabilities->mediaProblem;
  if (const QString kept = KeptMediaLeftOut(); !kept.isEmpty()) told << kept;
  return told.join(u'\n');
}

}  // namespace qlt
