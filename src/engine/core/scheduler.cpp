/*
 * Keeps suspended coroutines in linked lists, one per frame phase, and resumes those whose wait is
 * over. Add queues a node; Pump moves the phase's list aside, then resumes each node or puts it
 * back. The lists do not own their nodes, so taking one off frees nothing.
 */
#include "engine/core/scheduler.h"

namespace engine {

void WaitNode::Unlink() {
  if (_list) _list->Remove(this);
}

WaitList::~WaitList() {
  while (_head) PopFront();
}

void WaitList::PushBack(WaitNode* node) {
  // A node is on one list at most, so it must leave the old one before its links are overwritten.
  node->Unlink();
  node->_list = this;
  node->_prev = _tail;
  node->_next = nullptr;
  if (_tail) {
    _tail->_next = node;
  } else {
    _head = node;
  }
  _tail = node;
}

WaitNode* WaitList::PopFront() {
  WaitNode* node = _head;
  if (node) Remove(node);
  return node;
}

void WaitList::Remove(WaitNode* node) {
  if (node->_prev) {
    node->_prev->_next = node->_next;
  } else {
    _head = node->_next;
  }
  if (node->_next) {
    node->_next->_prev = node->_prev;
  } else {
    _tail = node->_prev;
  }
  node->_prev = node->_next = nullptr;
  node->_list = nullptr;
}

size_t WaitList::Count() const {
  size_t n = 0;
  for (WaitNode* p = _head; p; p = p->_next) ++n;
  return n;
}

void WaitList::TakeAll(WaitList& from) {
  while (WaitNode* n = from.PopFront()) PushBack(n);
}

void Scheduler::Add(WaitNode* node, WaitPhase phase) { _lists[static_cast<int>(phase)].PushBack(node); }

void Scheduler::Pump(WaitPhase phase) {
  WaitList& main = _lists[static_cast<int>(phase)];
  WaitList pending;
  pending.TakeAll(main);
  // Pop one at a time: a resumed coroutine may destroy other nodes (unlinking them) or add new ones (to main).
  while (WaitNode* node = pending.PopFront()) {
    if (node->token.IsCancelled()) {
      // Set before resuming, so the coroutine can tell on waking that it was cancelled. The node
      // may be destroyed by the resume and is not touched after it.
      node->cancelled = true;
      node->handle.resume();
    } else if (node->Ready()) {
      node->handle.resume();
    } else {
      main.PushBack(node);
    }
  }
}

size_t Scheduler::WaitingCount() const {
  size_t n = 0;
  for (const auto& l : _lists) n += l.Count();
  return n;
}

void Scheduler::Clear() {
  for (auto& l : _lists) {
    // Nodes are unlinked without being resumed, so their coroutines stay suspended and can be
    // destroyed later without reaching into these lists.
    while (l.PopFront()) {
    }
  }
}

}  // namespace engine
