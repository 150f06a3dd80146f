/*
 * Checks that an event calls its subscribers in order, keeps duplicate subscriptions and tolerates
 * handlers that unsubscribe during a raise. Listeners write id * 100 + value to a shared log, so
 * one list shows who ran, when and with what.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

namespace vx {
namespace {

struct Listener {
  std::vector<int>* log;
  int id;
  Event<int>* event = nullptr;
  void OnValue(int v) { log->push_back(id * 100 + v); }
  void OnValueThenLeave(int v) {
    log->push_back(id * 100 + v);
    event->Unsubscribe(this, &Listener::OnValueThenLeave);
  }
};

TEST(Event, RaisesInSubscriptionOrderAndCountsDuplicates) {
  std::vector<int> log;
  Event<int> e;
  Listener a{&log, 1}, b{&log, 2};
  e.Raise(5); // no subscribers: nothing happens
  e.Subscribe(&a, &Listener::OnValue);
  e.Subscribe(&b, &Listener::OnValue);
  e.Subscribe(&a, &Listener::OnValue);
  e.Raise(1);
  EXPECT_EQ(log, (std::vector<int>{101, 201, 101}));
  e.Unsubscribe(&a, &Listener::OnValue); // removes the last of a's two
  log.clear();
  e.Raise(2);
  EXPECT_EQ(log, (std::vector<int>{102, 202}));
}

TEST(Event, RaiseUsesASnapshotSoHandlersMayLeave) {
  std::vector<int> log;
  Event<int> e;
  Listener a{&log, 1, &e}, b{&log, 2, &e};
  e.Subscribe(&a, &Listener::OnValueThenLeave);
  e.Subscribe(&b, &Listener::OnValue);
  // Runs last and removes b, which has already logged 201. On the second raise b is no longer
  // subscribed, and removing it again changes nothing.
  e.Subscribe(&log, [&](int) { e.Unsubscribe(&b, &Listener::OnValue); });
  e.Raise(1);
  EXPECT_EQ(log, (std::vector<int>{101, 201}));
  log.clear();
  e.Raise(2);
  EXPECT_TRUE(log.empty());
  // Only the lambda is left.
  EXPECT_EQ(e.SubscriberCount(), 1u);
}

} // namespace
} // namespace vx
