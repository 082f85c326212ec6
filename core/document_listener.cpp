#include "core/document_listener.h"

#include <algorithm>
#include <utility>

namespace qlt {

DocumentSubscription::DocumentSubscription(DocumentSubscription&& other) noexcept
    : list_(std::move(other.list_)), listener_(std::exchange(other.listener_, nullptr)) {}

DocumentSubscription& DocumentSubscription::operator=(DocumentSubscription&& other) noexcept {
  if (this != &other) {
    reset();
    list_ = std::move(other.list_);
    listener_ = std::exchange(other.listener_, nullptr);
  }
  return *this;
}

void DocumentSubscription::reset() {
  if (const std::shared_ptr<List> list = list_.lock()) {
    const auto at = std::find(list->begin(), list->end(), listener_);
    if (at != list->end()) list->erase(at);
  }
  list_.reset();
  listener_ = nullptr;
}

DocumentSubscription DocumentListeners::subscribe(DocumentListener& listener) {
  list_->push_back(&listener);
  return DocumentSubscription(list_, listener);
}

bool DocumentListeners::subscribed(const DocumentListener* listener) const {
  return std::find(list_->begin(), list_->end(), listener) != list_->end();
}

}  // namespace qlt
