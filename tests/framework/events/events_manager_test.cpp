/*
 * Checks the order, copying and timing with which EventsManager hands fired events to its
 * subscribers. Listeners write a line to one shared log for what they receive, so comparing the
 * log with an expected list checks both who was called and in what order. Some handlers alter the
 * subscriptions or throw in the middle of a delivery. A last test covers the installer, which
 * registers the bus in a container.
 */
#include "framework/events/events_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/injection.h"
#include "framework/events/events_manager_installer.h"
#include "framework/events/game_events.h"

namespace game {
namespace {

struct Scored {
  int points = 0;
};

/// Records what it receives; some handlers change the bus while a delivery runs.
class Listener : public engine::Object {
  DESCRIBED(Listener);

 public:
  explicit Listener(EventsManager& bus, std::vector<std::string>& log, std::string name)
      : _bus(bus), _log(log), _name(std::move(name)) {}

  void HandleScored(Scored s) { _log.push_back(_name + ":" + std::to_string(s.points)); }
  // Changes its own parameter to show that the change stays local: after firing 7, the next
  // subscriber still logs 7.
  void HandleScoredAndChange(Scored s) {
    s.points = -1;  // a copy: later subscribers still see the fired value
    _log.push_back(_name + ":changed");
  }
  void HandleWon() { _log.push_back(_name + ":won"); }
  void HandleLost() { _log.push_back(_name + ":lost"); }
  // Removes itself and, where set, removes other and adds late, all while Fire is still running.
  void HandleAndLeave(Scored) {
    _log.push_back(_name + ":leave");
    _bus.Unsubscribe<Scored>(this, &Listener::HandleAndLeave);
    if (other) _bus.Unsubscribe<Scored>(other, &Listener::HandleScored);
    if (late) _bus.Subscribe<Scored>(late, &Listener::HandleScored);
  }
  void HandleAndThrow(Scored) { throw std::runtime_error("handler failed"); }

  // Both pointers are optional; when null, HandleAndLeave skips that change.
  Listener* other = nullptr;
  Listener* late = nullptr;

 private:
  EventsManager& _bus;
  std::vector<std::string>& _log;
  std::string _name;
};

class EventsManagerTest : public ::testing::Test {
 protected:
  EventsManager bus;
  std::vector<std::string> log;
  // Declared after the bus and the log because each listener keeps references to both.
  Listener a{bus, log, "a"}, b{bus, log, "b"}, c{bus, log, "c"};
};

TEST_F(EventsManagerTest, DeliversInSubscriptionOrderWithOwnCopies) {
  bus.Subscribe<Scored>(&a, &Listener::HandleScoredAndChange);
  bus.Subscribe<Scored>(&b, &Listener::HandleScored);
  bus.Fire(Scored{7});
  EXPECT_EQ(log, (std::vector<std::string>{"a:changed", "b:7"}));
}

TEST_F(EventsManagerTest, FireWithoutSubscribersDoesNothing) {
  // Fires twice with nobody listening: here before any subscription was made, and below after the
  // only one was removed.
  bus.Fire(Scored{1});
  bus.Subscribe<Scored>(&a, &Listener::HandleScored);
  bus.Unsubscribe<Scored>(&a, &Listener::HandleScored);
  bus.Fire(Scored{2});
  EXPECT_TRUE(log.empty());
  bus.Unsubscribe<Scored>(&a, &Listener::HandleScored);     // nothing left to remove
  bus.Unsubscribe<GameWonEvent>(&a, &Listener::HandleWon);  // no list for the type
}

TEST_F(EventsManagerTest, OutcomeEventsStayApart) {
  bus.Subscribe<GameWonEvent>(&a, &Listener::HandleWon);
  bus.Subscribe<GameLostEvent>(&b, &Listener::HandleLost);
  bus.Fire(GameLostEvent{});
  EXPECT_EQ(log, (std::vector<std::string>{"b:lost"}));
  log.clear();
  bus.Fire(GameWonEvent{});
  EXPECT_EQ(log, (std::vector<std::string>{"a:won"}));
}

TEST_F(EventsManagerTest, DuplicateRunsTwiceAndUnsubscribeRemovesTheEarlier) {
  bus.Subscribe<Scored>(&a, &Listener::HandleScored);
  bus.Subscribe<Scored>(&b, &Listener::HandleScored);
  bus.Subscribe<Scored>(&a, &Listener::HandleScored);
  bus.Fire(Scored{1});
  EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
  log.clear();
  // A new callback object for the same member and owner is the same subscription; the earliest one goes.
  bus.Unsubscribe<Scored>(engine::Delegate<void(Scored)>(&a, &Listener::HandleScored));
  // The order tells which duplicate went. With the first one removed b comes before a; had the
  // last been removed, a would come first.
  bus.Fire(Scored{2});
  EXPECT_EQ(log, (std::vector<std::string>{"b:2", "a:2"}));
}

TEST_F(EventsManagerTest, ArgumentFreeAndTypedHandlersAreDistinct) {
  int calls = 0;
  // Kept in a variable so that the same delegate can be passed to Unsubscribe later.
  auto counter = engine::Delegate<void()>::FromFunction([&] { ++calls; });
  bus.Subscribe<Scored>(counter);
  bus.Subscribe<Scored>(&a, &Listener::HandleScored);
  bus.Fire(Scored{3});
  bus.Unsubscribe<Scored>(counter);
  bus.Fire(Scored{4});
  // Only the first Fire reaches the counter, while the typed handler of the same event stays
  // subscribed and logs both.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:3", "a:4"}));
}

TEST_F(EventsManagerTest, ChangesDuringDeliveryCountFromTheNextFire) {
  a.other = &b;
  a.late = &c;
  bus.Subscribe<Scored>(&a, &Listener::HandleAndLeave);
  bus.Subscribe<Scored>(&b, &Listener::HandleScored);
  // The first delivery still goes to a and b, the subscribers at the time of firing, and not to
  // the newly added c. By the second Fire a and b are gone and only c is left.
  bus.Fire(Scored{1});
  EXPECT_EQ(log, (std::vector<std::string>{"a:leave", "b:1"}));  // b removed mid-delivery still hears this one
  log.clear();
  bus.Fire(Scored{2});
  EXPECT_EQ(log, (std::vector<std::string>{"c:2"}));
}

TEST_F(EventsManagerTest, HandlerFailureStopsDeliveryAndReachesTheCaller) {
  bus.Subscribe<Scored>(&a, &Listener::HandleAndThrow);
  bus.Subscribe<Scored>(&b, &Listener::HandleScored);
  // The exception passes out of Fire, and b, subscribed after the throwing handler, is not called.
  EXPECT_THROW(bus.Fire(Scored{1}), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

TEST(EventsManagerInstallerTest, RegistersASingleBusMadeOnFirstUse) {
  engine::Container container;
  EventsManagerInstaller().Install(container);
  container.Build();
  // Installing and building only register the bus; the first Get creates it and the second returns
  // the same object.
  EXPECT_FALSE(container.IsCreated(typeid(EventsManager)));
  auto* bus = container.Get<EventsManager>();
  ASSERT_NE(bus, nullptr);
  EXPECT_EQ(container.Get<EventsManager>(), bus);
}

}  // namespace
}  // namespace game

// Sits at global scope, yet can name the class through game because members of an unnamed
// namespace are visible in the namespace around it.
DESCRIBE(game::Listener, engine::Object);
