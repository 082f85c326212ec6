#pragma once
// A list control as the routines that fill lists see it: they only append entries. The dialogs
// pass their combo boxes through an adapter; tests pass a plain recorder.

#include <QString>

namespace qlt {

class ItemList {
 public:
  virtual ~ItemList() = default;
  virtual void addItem(const QString& text) = 0;
};

}  // namespace qlt
