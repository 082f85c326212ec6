#pragma once
// A counted reference to one of the server's objects.

#include <utility>

namespace qlt::server {

class DispatchObject;

class DispatchRef {
 public:
  DispatchRef() = default;
  // Takes a reference of its own on `object` (may be null).
  explicit DispatchRef(DispatchObject* object);
  DispatchRef(const DispatchRef& other);
  DispatchRef(DispatchRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  DispatchRef& operator=(DispatchRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~DispatchRef();

  DispatchObject* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const DispatchRef& other) const { return object_ == other.object_; }

 private:
  DispatchObject* object_ = nullptr;
};

}  // namespace qlt::server
