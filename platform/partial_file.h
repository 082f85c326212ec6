#pragma once
// A new file that appears under its name only complete: its content is written to a hidden
// file in its folder (the folder made when missing), which is given the first free name of
// "stem.suffix", "stem (2).suffix", "stem (3).suffix", ... when it is committed, by a link or
// rename that never replaces a file, so no other writer, in this process or any other, loses
// its file. A file discarded, or destroyed before it was committed, leaves nothing behind; one
// whose process was killed leaves only the hidden file, marked as its living owner's
// (live_owner.h), which the next start of a program removes (leftover_sweep.h).

#include <QString>
#include <memory>

class QIODevice;

namespace qlt {

class DescriptorDevice;

// Whether `name` is the name of a hidden file of a PartialFile.
bool IsPartialFileName(const QString& name);

class PartialFile {
 public:
  PartialFile(const QString& folder, const QString& stem, const QString& suffix);
  ~PartialFile();
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  // Whether the hidden file is open and the content can be written.
  bool isOpen() const { return device_ != nullptr; }
  // The name the file was given once committed; before, the first name it will try.
  QString path() const { return path_; }
  // Where the content goes; null unless open.
  QIODevice* device() const;

  // Whether everything written so far reached the hidden file.
  bool writesSucceeded() const;
  // Gives the complete content its name. False, and nothing left behind, on failure.
  bool commit();
  // Drops the content.
  void discard();

  // The errno of the first failure; 0 while nothing failed.
  int errorNumber() const;

 private:
  bool open(const QString& folder);
  // Gives the hidden file the name `candidate` unless one has it: 0, EEXIST, or the failure.
  int giveName(const QString& candidate);
  bool failWith(int errorNumber);

  QString folder_;
  QString stem_;
  QString suffix_;
  QString path_;
  QString hiddenPath_;
  int descriptor_ = -1;
  std::unique_ptr<DescriptorDevice> device_;
  int errorNumber_ = 0;
};

}  // namespace qlt
