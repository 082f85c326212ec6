#pragma once
// The automation collection: a list of values, counted from 1, that clients fill and read
// (Add, Count, Item, Remove). The server's PartsCollection is one; GetInf fills one the client
// passes.

#include <vector>

#include "server/dispatch_object.h"

namespace qlt::server {

class CollectionObject : public DispatchObject {
 public:
  void add(Value value) { items_.push_back(std::move(value)); }
  int32_t count() const { return static_cast<int32_t>(items_.size()); }
  // Item `index` from 1; an index outside the list raises error 9.
  const Value& item(int32_t index) const;

 protected:
  std::span<const MemberInfo> members() const override;
  Value call(const MemberInfo& member, int32_t flags, std::vector<Value>& args) override;

 private:
  std::vector<Value> items_;
};

}  // namespace qlt::server
