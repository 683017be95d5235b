#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Listener {
  std::vector<int>* log;
  int id;
  engine::Event<int>* event = nullptr;
  void On(int v) { log->push_back(id * 100 + v); }
  void UnsubscribeSelf(int v) {
    log->push_back(id * 100 + v);
    event->Unsubscribe(this, &Listener::UnsubscribeSelf);
  }
};

TEST(Event, RaiseWalksASnapshotInSubscriptionOrder) {
  std::vector<int> log;
  engine::Event<int> event;
  Listener a{&log, 1, &event}, b{&log, 2, &event}, late{&log, 3};
  event.Subscribe(&a, &Listener::UnsubscribeSelf);
  event.Subscribe(&b, &Listener::On);
  // Added during the raise: not called until the next one.
  event.Subscribe(engine::Event<int>::Handler::FromFunction([&](int) { event.Subscribe(&late, &Listener::On); }));
  event.Raise(1);
  EXPECT_EQ(log, (std::vector<int>{101, 201}));
  log.clear();
  event.Raise(2);
  EXPECT_EQ(log, (std::vector<int>{202, 302}));
}

TEST(Event, UnsubscribeRemovesTheLatestDuplicate) {
  std::vector<int> log;
  engine::Event<int> event;
  Listener a{&log, 1}, b{&log, 2};
  event.Subscribe(&a, &Listener::On);
  event.Subscribe(&b, &Listener::On);
  event.Subscribe(&a, &Listener::On);
  event.Unsubscribe(&a, &Listener::On);
  event.Raise(0);
  EXPECT_EQ(log, (std::vector<int>{100, 200}));
  event.Unsubscribe(&b, &Listener::UnsubscribeSelf);  // another member: nothing
  EXPECT_EQ(event.Count(), 2u);
}

// Lists are changed in place when nothing else holds them: a copy of the event and a raise in progress each keep
// the list they had.
TEST(Event, ACopyKeepsItsOwnSubscribers) {
  std::vector<int> log;
  Listener a{&log, 1}, b{&log, 2};
  engine::Event<int> original;
  original.Subscribe(&a, &Listener::On);
  engine::Event<int> copy = original;
  copy.Subscribe(&b, &Listener::On);
  original.Unsubscribe(&a, &Listener::On);
  original.Raise(1);
  copy.Raise(2);
  EXPECT_EQ(log, (std::vector<int>{102, 202}));
  // Taken away and put back many times, as a pooled object does, the list holds one entry.
  for (int i = 0; i < 100; ++i) {
    copy.Unsubscribe(&b, &Listener::On);
    copy.Subscribe(&b, &Listener::On);
  }
  EXPECT_EQ(copy.Count(), 2u);
}

TEST(Event, ASubscriberFailureReachesTheRaiserAndStopsTheRest) {
  std::vector<int> log;
  engine::Event<int> event;
  Listener b{&log, 2};
  event.Subscribe(engine::Event<int>::Handler::FromFunction([](int) { throw std::runtime_error("boom"); }));
  event.Subscribe(&b, &Listener::On);
  EXPECT_THROW(event.Raise(1), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

struct Holder {
  std::shared_ptr<int> value = std::make_shared<int>(7);
  engine::Event<std::shared_ptr<int>> changed;
};
struct Resetter {
  Holder* holder;
  int seen = 0;
  void First(std::shared_ptr<int>) { holder->value.reset(); }
  void Second(std::shared_ptr<int> v) { seen = *v; }
};

TEST(Event, KeepsItsArgumentAliveThroughTheRaise) {
  Holder h;
  Resetter r{&h};
  h.changed.Subscribe(&r, &Resetter::First);
  h.changed.Subscribe(&r, &Resetter::Second);
  h.changed.Raise(h.value);
  EXPECT_EQ(r.seen, 7);
}

}  // namespace
