#pragma once
#include <coroutine>
#include <cstdint>

#include "engine/core/cancel.h"

namespace engine {

/// Where in the frame a wait is checked (see docs/architecture.md for the frame's order).
enum class WaitPhase { StartOfFrame, Update, EndOfFrame, Count };

class WaitList;

/// One suspended coroutine waiting for something. It lives inside the coroutine's frame, so destroying the frame
/// takes it off its list.
class WaitNode {
 public:
  WaitNode() = default;
  WaitNode(const WaitNode&) = delete;
  WaitNode& operator=(const WaitNode&) = delete;
  virtual ~WaitNode() { Unlink(); }

  /// Checked once a pump while the node waits; true resumes it.
  virtual bool Ready() = 0;

  void Unlink();
  bool Linked() const { return _list != nullptr; }

  std::coroutine_handle<> handle;
  CancelToken token;
  bool cancelled = false;

 private:
  friend class WaitList;
  friend class Scheduler;
  WaitNode* _prev = nullptr;
  WaitNode* _next = nullptr;
  WaitList* _list = nullptr;
};

class WaitList {
 public:
  ~WaitList();
  void PushBack(WaitNode* node);
  WaitNode* PopFront();
  bool Empty() const { return _head == nullptr; }
  size_t Count() const;
  void Remove(WaitNode* node);
  void TakeAll(WaitList& from);

 private:
  WaitNode* _head = nullptr;
  WaitNode* _tail = nullptr;
};

/// Resumes waiting coroutines at fixed points of the frame. Nodes added while a phase is pumped wait for the next pump.
class Scheduler {
 public:
  void Add(WaitNode* node, WaitPhase phase);
  void Pump(WaitPhase phase);
  size_t WaitingCount() const;
  /// Ends every wait: used when the engine shuts down, so frames can be freed.
  void Clear();

 private:
  WaitList _lists[static_cast<int>(WaitPhase::Count)];
};

}  // namespace engine
