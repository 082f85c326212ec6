#include "core/ole_objects.h"

#include <array>
#include <vector>

#include "core/globals.h"

namespace qlt {

namespace {

std::array<std::vector<QByteArray>, kSlotCount> objects;

}  // namespace

QByteArray OleObjectData(int slot, int16_t oleNo) {
  const std::vector<QByteArray>& list = objects.at(static_cast<std::size_t>(slot));
  if (oleNo < 0 || static_cast<std::size_t>(oleNo) >= list.size()) return {};
  return list[static_cast<std::size_t>(oleNo)];
}

void SetOleObjectData(int slot, int16_t oleNo, const QByteArray& data) {
  std::vector<QByteArray>& list = objects.at(static_cast<std::size_t>(slot));
  if (oleNo < 0) return;
  if (static_cast<std::size_t>(oleNo) >= list.size()) list.resize(static_cast<std::size_t>(oleNo) + 1);
  list[static_cast<std::size_t>(oleNo)] = data;
}

void ClearOleObjects(int slot) { objects.at(static_cast<std::size_t>(slot)).clear(); }

void ResetOleObjects() {
  for (std::vector<QByteArray>& list : objects) list.clear();
}

}  // namespace qlt
