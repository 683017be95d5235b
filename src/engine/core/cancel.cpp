#include "engine/core/cancel.h"

namespace engine {

namespace {
// Set once the thread's pool is gone, so that a state let go later still (statics end after thread storage) is
// deleted at once.
thread_local bool poolClosed = false;
}  // namespace

/// The free states of one thread; they are deleted when the thread ends.
struct CancelStatePool {
  CancelState* free = nullptr;

  ~CancelStatePool() {
    poolClosed = true;
    while (CancelState* s = free) {
      free = s->_nextFree;
      delete s;
    }
  }
  static CancelStatePool& Mine() {
    thread_local CancelStatePool pool;
    return pool;
  }
};

CancelState* CancelState::Make() {
  if (poolClosed) return new CancelState();
  CancelStatePool& pool = CancelStatePool::Mine();
  CancelState* s = pool.free;
  if (!s) return new CancelState();
  pool.free = s->_nextFree;
  s->_nextFree = nullptr;
  s->_refs = 1;
  s->cancelled = false;
  return s;
}

void CancelState::Release() {
  if (--_refs > 0) return;
  if (poolClosed) {
    delete this;
    return;
  }
  CancelStatePool& pool = CancelStatePool::Mine();
  _nextFree = pool.free;
  pool.free = this;
}

}  // namespace engine
