#pragma once
// The printers the programs can print on, as one replaceable service: the installed printers
// (CUPS destinations and the built-in PDF printer) in the programs, a scripted one in tests.
// Every query asks anew, so states and queues are current.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace qlt {

// One paper a printer offers. Sizes and unprintable margins are in hundredths of a
// millimetre, with the width across the paper as the printer lists it.
struct PaperDescription {
  QString name;        // the name shown in paper lists
  int16_t number = 0;  // the paper number documents store (see paper_numbers.h)
  QString mediaName;   // the print system's own media name; empty for the user size
  int32_t width = 0;
  int32_t length = 0;
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;

  bool operator==(const PaperDescription&) const = default;
};

// The resolutions a job is drawn at, as the settings that name one are held to: what a print
// server, a driver or a printer names outside them is not taken.
inline constexpr int kLowestPrintDpi = 72;
inline constexpr int kHighestPrintDpi = 2400;
inline constexpr bool UsablePrintDpi(int dpi) { return dpi >= kLowestPrintDpi && dpi <= kHighestPrintDpi; }

// Where a printer's resolution was learnt.
enum class ResolutionSource {
  kDriver,         // its own driver (the built-in printer: its settings)
  kFarPrinter,     // asked of the printer that the queue forwards to (`from`: its address)
  kSetting,        // the queue's own setting (`from`: its name under [PrintServer]), since the printer
                   // it forwards to could not be asked (`problem`) or it forwards to none that can be
  kMember,         // a class of unlike printers: the member that can print now, which the job goes to
                   // (`from`: its name)
  kAssumed,        // a driver that names none: the built-in printer's resolution, which the driver
                   // rasters what it is given at
  kUnknown,        // nothing that can be asked tells a resolution it may take, and no setting names one:
                   // the printer the queue forwards to could not be asked, a raw queue's device cannot be,
                   // or what was named lies outside kLowestPrintDpi to kHighestPrintDpi (`problem`; `from`
                   // the address it prints through). A job would be drawn for a guess, and is refused
  kUnlikeMembers,  // a class of unlike printers none of which takes jobs now (`members`): which one
                   // will print cannot be known, and a job is refused
};

// A member of a class and the resolution it prints at.
struct MemberResolution {
  QString name;
  int dpi = 0;

  bool operator==(const MemberResolution&) const = default;
};

struct ResolutionOrigin {
  ResolutionSource source = ResolutionSource::kDriver;
  QString from;
  QString problem;
  QList<MemberResolution> members;

  bool operator==(const ResolutionOrigin&) const = default;
};

struct PrinterCapabilities {
  int dpi = 0;               // horizontal resolution, dots per inch
  int16_t defaultPaper = 0;  // paper number of the printer's default paper; 0 when unknown
  QList<PaperDescription> papers;
  ResolutionOrigin dpiOrigin;
  // A queue without media of its own (a raw queue): it prints whatever paper it is given.
  bool anyPaper = false;
  // Where its jobs go: the member of a class chosen to print them (kMember); empty for the
  // printer itself.
  QString jobQueue;
  // Why media its driver or the printer it forwards to lists are left out (a size outside
  // media_size_bounds.h); empty when none is.
  QString mediaProblem;
};

struct PrinterState {
  QString port;        // where the printer's output goes, without user name or password
  QString driverName;  // the printer's make and model
  bool offline = false;  // stopped, paused or refusing new jobs
};

struct PrintJob {
  int id = 0;
  bool printed = false;  // done but still listed

  bool operator==(const PrintJob&) const = default;
};

class PrintSystem {
 public:
  virtual ~PrintSystem() = default;

  // Device names of the installed printers, in the order the print system lists them.
  virtual QStringList printerNames() = 0;

  // The printer to start with; empty when there is none.
  virtual QString defaultPrinterName() = 0;

  // Nothing when the printer is not installed or cannot be asked.
  virtual std::optional<PrinterState> printerState(const QString& name) = 0;
  virtual std::optional<PrinterCapabilities> capabilities(const QString& name) = 0;
  virtual std::optional<QList<PrintJob>> jobs(const QString& name) = 0;

  // Why the last query answered nothing when the print system itself failed (a print server
  // not running or not answering), naming it and what was asked; empty otherwise.
  virtual QString failure() const { return {}; }
  // The same in `language` (0 Japanese, 1 English), for a box in the interface's language.
  virtual QString failureIn(int /*language*/) const { return failure(); }
};

// The print system in force. Never null: without an installed one, the installed printers of
// this machine (CUPS and the built-in PDF printer) answer.
PrintSystem& CurrentPrintSystem();

// Installs a print system (nullptr restores the machine's) and returns the one it replaces.
// The caller keeps ownership.
PrintSystem* SetPrintSystem(PrintSystem* system);

}  // namespace qlt
