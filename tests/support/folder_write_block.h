#pragma once
// A folder in which nothing can be made, renamed or removed while the block lives, whoever runs
// the test: the file system's immutable flag on the folder, which binds root too (the tests run
// as root), or for another user the folder's write permission taken away. Where neither takes,
// blocked() is false and the test must fail: a test of a refused write proves nothing when
// the write goes through.

#include <QString>

namespace qlt::test {

class FolderWriteBlock {
 public:
  explicit FolderWriteBlock(const QString& folder);
  // The folder as it was.
  ~FolderWriteBlock();
  FolderWriteBlock(const FolderWriteBlock&) = delete;
  FolderWriteBlock& operator=(const FolderWriteBlock&) = delete;

  // Whether a file made in the folder now fails.
  bool blocked() const { return blocked_; }
  // What was tried, for the message of a test that cannot go on.
  QString problem() const { return problem_; }

 private:
  QString folder_;
  bool immutable_ = false;
  bool readOnly_ = false;
  bool blocked_ = false;
  QString problem_;
};

}  // namespace qlt::test
