#pragma once
// Finding the main window of a running program of the system by the beginning of its caption
// (each edition refuses to start while the other shows its main window). A window publishes
// its caption in the private runtime folder for as long as it is open; the search sees only
// captions published by processes that still run.

#include <QString>
#include <cstdint>
#include <memory>

class QLockFile;

namespace qlt {

class PublishedCaption {
 public:
  PublishedCaption();
  ~PublishedCaption();
  PublishedCaption(const PublishedCaption&) = delete;
  PublishedCaption& operator=(const PublishedCaption&) = delete;

  // Publishes the caption, or the new caption of a window already published.
  void publish(const QString& caption);
  // Takes the caption back, as when the window closes.
  void withdraw();

 private:
  QString stem_;  // the folder and the name shared by the lock and the caption file
  std::unique_ptr<QLockFile> lock_;
};

// WindowFind: non-zero when a published caption begins with the first `length` characters of
// `caption`, else 0.
int16_t WindowFind(const QString& caption, int16_t length);

}  // namespace qlt
