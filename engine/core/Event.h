#pragma once
// Event<Args...>: a multicast list of callbacks.
// Subscribing the same handler twice calls it twice; unsubscribing removes the last matching subscription;
// raising calls a snapshot of the list in subscription order, so a handler may unsubscribe itself or others
// while it runs (a handler removed during a raise is still called by that raise, never by the next one).
// Subscribe and unsubscribe copy the list (they happen at set-up and tear-down); raising allocates nothing.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace vx {

template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  // A method of an owner; unsubscribe with the same owner and method.
  template <class T>
  void Subscribe(T* owner, void (T::*method)(Args...)) {
    Add(Entry{owner, KeyOf(method), true, [owner, method](Args... args) { (owner->*method)(args...); }});
  }
  // Any callable under an owner; unsubscribe with the owner alone.
  void Subscribe(const void* owner, Handler handler) { Add(Entry{owner, {}, false, std::move(handler)}); }

  template <class T>
  void Unsubscribe(T* owner, void (T::*method)(Args...)) {
    RemoveLast([&](const Entry& e) { return e.owner == owner && e.hasKey && e.key == KeyOf(method); });
  }
  void Unsubscribe(const void* owner) {
    RemoveLast([&](const Entry& e) { return e.owner == owner && !e.hasKey; });
  }
  // Every subscription of an owner, whatever the handler (for tear-down).
  void UnsubscribeAll(const void* owner) {
    if (!_entries) return;
    auto next = std::make_shared<std::vector<Entry>>(*_entries);
    std::erase_if(*next, [&](const Entry& e) { return e.owner == owner; });
    _entries = std::move(next);
  }

  void Raise(Args... args) const {
    std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
    if (!snapshot) return;
    for (const Entry& e : *snapshot) e.handler(args...);
  }

  std::size_t SubscriberCount() const { return _entries ? _entries->size() : 0; }
  std::size_t SubscriberCount(const void* owner) const {
    std::size_t n = 0;
    if (_entries)
      for (const Entry& e : *_entries) n += e.owner == owner ? 1 : 0;
    return n;
  }

private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Entry {
    const void* owner;
    Key key;
    bool hasKey;
    Handler handler;
  };

  template <class M>
  static Key KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(Key), "method pointer larger than expected");
    Key key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  void Add(Entry entry) {
    auto next = _entries ? std::make_shared<std::vector<Entry>>(*_entries) : std::make_shared<std::vector<Entry>>();
    next->push_back(std::move(entry));
    _entries = std::move(next);
  }

  template <class Match>
  void RemoveLast(Match match) {
    if (!_entries) return;
    for (std::size_t i = _entries->size(); i-- > 0;) {
      if (!match((*_entries)[i])) continue;
      auto next = std::make_shared<std::vector<Entry>>(*_entries);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      _entries = std::move(next);
      return;
    }
  }

  std::shared_ptr<const std::vector<Entry>> _entries;
};

} // namespace vx
