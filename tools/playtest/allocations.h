#pragma once
#include <cstdint>

namespace playtest {
/// Heap allocations since the last call.
uint64_t TakeAllocationCount();
}  // namespace playtest
