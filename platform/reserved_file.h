#pragma once
// A new file whose name is held from the moment it is asked for: created exclusively in its
// folder (the folder made when it is missing) under the first free name of "stem.suffix",
// "stem (2).suffix", "stem (3).suffix", ..., so that no other writer, in this process or any
// other, can take the same name. The content goes to a hidden temporary file in the same
// folder and replaces the held name, complete, when committed. A file discarded, or destroyed
// before it was committed, leaves neither the temporary file nor the held name behind.

#include <QString>
#include <memory>

class QIODevice;

namespace qlt {

class DescriptorDevice;

class ReservedFile {
 public:
  ReservedFile(const QString& folder, const QString& stem, const QString& suffix);
  ~ReservedFile();
  ReservedFile(const ReservedFile&) = delete;
  ReservedFile& operator=(const ReservedFile&) = delete;

  // Whether the name is held and the content can be written.
  bool isReserved() const { return device_ != nullptr; }
  // The held name; when none could be held, the first name that was tried.
  QString path() const { return path_; }
  // Where the content goes; null unless the name is held.
  QIODevice* device() const;

  // Whether everything written so far reached the temporary file.
  bool writesSucceeded() const;
  // Moves the complete content into place under the held name. False, and nothing left behind,
  // on failure.
  bool commit();
  // Drops the content and gives the name up.
  void discard();

  // The errno of the first failure; 0 while nothing failed.
  int errorNumber() const;

 private:
  bool reserve(const QString& folder, const QString& stem, const QString& suffix);
  bool failWith(int errorNumber);

  QString path_;
  QString temporaryPath_;
  int reservation_ = -1;
  int temporary_ = -1;
  std::unique_ptr<DescriptorDevice> device_;
  int errorNumber_ = 0;
};

}  // namespace qlt
