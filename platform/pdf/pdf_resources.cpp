#include "platform/pdf/pdf_resources.h"

namespace qlt::pdf {

std::shared_ptr<const PdfImage> PdfResources::image(const QImage& picture, const PdfImageKey& key, Bytes& room) {
  {
    const std::lock_guard lock(mutex_);
    const auto known = images_.find(key);
    if (known != images_.end()) {
      if (std::shared_ptr<const PdfImage> held = known->second.lock()) return held;
    }
  }
  // Made outside the lock: two threads may make the same picture at once, and either serves.
  std::shared_ptr<const PdfImage> made = EncodeImage(picture, key, deflater_, room);
  const std::lock_guard lock(mutex_);
  images_[key] = made;
  if (images_.size() >= pruneAt_) {
    std::erase_if(images_, [](const auto& entry) { return entry.second.expired(); });
    pruneAt_ = std::max<std::size_t>(64, images_.size() * 2);
  }
  return made;
}

}  // namespace qlt::pdf
