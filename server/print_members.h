#pragma once
// The work of the print object's members. The dispatch (print_object.h) has already refused the
// members that need a document with -1 when none is loaded.

#include <cstdint>

namespace qlt::server {

// Stores the offsets in every case; -1 when one lies outside -1000 to 1000 twips, else 0.
int16_t Position(int32_t left, int32_t top);

}  // namespace qlt::server
