#pragma once
// A file written whole under a name: the content goes to a new file made exclusively beside the
// name (never through a link), which replaces the name by a rename once it is complete. The name
// itself is replaced, a link at the name included, never a link's target; a failed write leaves
// the name as it was. A caller that knows what the name must still be (the file a document was
// read from) has the name replaced only while it is: in a folder other users write into, a name
// swapped for a link to one of the user's own files is never written through.
// Another user's file in a folder where only an entry's owner may rename it (a sticky shared
// folder) cannot be replaced by a rename: when the user may write it, the complete new file is
// copied into it in place, and is kept beside it until that copy is written whole and synced.

#include <QString>
#include <memory>
#include <optional>

#include "platform/regular_file.h"

class QIODevice;

namespace qlt {

class DescriptorDevice;

// What a name stands for, the name itself seen (a link is not followed). A name that cannot be
// looked at (in a folder that is missing or cannot be searched) stands for nothing.
struct NameState {
  enum class Kind { kAbsent, kRegularFile, kOther };
  Kind kind = Kind::kOther;
  FileIdentity file;  // a regular file's
  bool operator==(const NameState&) const = default;
};

NameState NameStateOf(const QString& path);

// Whether a file may be written under a name that stands for this: nothing, or a regular file
// (not a link, a folder, a FIFO or a device).
inline bool NameTakesAFile(const NameState& state) { return state.kind != NameState::Kind::kOther; }

class ReplacingFile {
 public:
  // A file for `path`. `expected`: what the name must still be when the file replaces it;
  // nothing: whatever it is then.
  explicit ReplacingFile(QString path, std::optional<NameState> expected = std::nullopt);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Makes the new file beside the name; false when it cannot be made (errorNumber() says why).
  bool open();
  // Where the content goes; null unless open.
  QIODevice* device() const;

  enum class Result {
    kWritten,      // the name is the new file
    kNameChanged,  // the name is no longer what was expected: nothing was written under it
    kFailed,       // a write failed (errorNumber() says why): the name is as it was
  };
  // Puts the complete file under the name; the new file is gone unless it was written.
  Result commit();
  // Drops the new file.
  void discard();

  // The file now under the name, after kWritten.
  std::optional<FileIdentity> identity() const { return identity_; }
  // The errno of the first failure; 0 while nothing failed.
  int errorNumber() const;
  // After kFailed, when the file under the name was being written in place and is no longer
  // whole: the complete new file, kept beside it under this path. Empty otherwise.
  QString keptCopy() const { return keptCopy_; }

 private:
  bool fail(int errorNumber);
  // Copies the complete new file of `size` bytes into the file under the name, which keeps its
  // identity, when the rename failed with `renameError`.
  Result writeInPlace(int64_t size, int renameError);

  QString path_;
  std::optional<NameState> expected_;
  QByteArray temporaryName_;
  int temporary_ = -1;
  std::unique_ptr<DescriptorDevice> device_;
  std::optional<FileIdentity> identity_;
  QString keptCopy_;
  int errorNumber_ = 0;
};

}  // namespace qlt
