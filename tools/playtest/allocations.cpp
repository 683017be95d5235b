#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of the process, so that stats can show quiet frames allocate nothing. Under the
// sanitizers their own allocator stays in charge.
namespace {
std::atomic<uint64_t> allocations{0};
}

#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace playtest {
uint64_t TakeAllocationCount() { return allocations.exchange(0, std::memory_order_relaxed); }
}  // namespace playtest
