#pragma once
// What the print window needs of the editor around it beyond what the page set-up host and the
// document file host give (clearing and redrawing the canvas, the printer in the status bar):
// the word where a run's file went, and the keeping of the numbers a run moves on. A window
// showing the document draws what a run changed of its parts from the run's edit itself. The
// editor installs its own host; without one nothing is told.

#include <QString>

namespace qlt {

class Document;

class PrintWindowHost {
 public:
  virtual ~PrintWindowHost() = default;
  // Tells the user the file a print run wrote (the PDF printer's); an empty path, given as a run
  // begins, takes back what was told of an earlier run.
  virtual void showPrintedFile(const QString& /*path*/) {}
  // A run's job that moves the document's serial numbers on is about to be handed over, and the
  // document holds the numbers as they will be: the program keeps them where a crash cannot lose
  // them (a recovery copy, core/recovery_copies.h) until the document is saved or let go.
  // Whether they were kept.
  virtual bool keepMovedNumbers(const Document& /*doc*/) { return false; }
  // The job those numbers were kept for was not accepted: what was kept of them is taken back.
  virtual void takeBackMovedNumbers(const Document& /*doc*/) {}
};

class NullPrintWindowHost : public PrintWindowHost {};

// The host in force; never null.
PrintWindowHost& CurrentPrintWindowHost();

// Installs a host (nullptr restores the one without windows) and returns the one it replaces.
// The caller keeps ownership.
PrintWindowHost* SetPrintWindowHost(PrintWindowHost* host);

}  // namespace qlt
