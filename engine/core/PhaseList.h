#pragma once
// PhaseList: the components one phase of the frame visits, in creation order. The world adds a component
// while it is live and has work in the phase and removes it otherwise, so a phase costs what its members
// cost, not what the world holds.
//
// A walk visits, in creation order, every member created before the walk began, as it finds them: a
// component that joins during the walk is visited in it when it comes after the one being visited, one
// that leaves is not visited any more, exactly as a walk over every component of the world that skipped
// the idle ones would. Leaving marks the entry empty; the walk closes the gaps when it ends, so removal
// never moves entries under a walk. Nothing is allocated while the members stay within the capacity.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

class Component;

class PhaseList {
public:
  explicit PhaseList(std::size_t capacity) { _entries.reserve(capacity); }

  // Both by the component's creation order; adding a member or removing a stranger does nothing.
  void Add(Component& component, std::uint64_t order) {
    auto it = Find(order);
    if (it != _entries.end() && it->order == order) {
      it->component = &component;
      return;
    }
    _entries.insert(it, Entry{order, &component});
    ++_changes;
  }
  void Remove(std::uint64_t order) {
    auto it = Find(order);
    if (it == _entries.end() || it->order != order || it->component == nullptr) return;
    it->component = nullptr;
    _hasGaps = true;
  }

  // Calls visit(component) for the members created before `orderLimit`; visit returns false when the
  // component turned out to have no work in this phase, which removes it.
  template <class Visit> void Walk(std::uint64_t orderLimit, Visit&& visit) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      const Entry entry = _entries[i];
      if (entry.order >= orderLimit) break;
      if (entry.component == nullptr) continue;
      const std::uint64_t changes = _changes;
      const bool keep = visit(*entry.component);
      // Members that joined before this one moved it: find it again.
      if (_changes != changes) i = static_cast<std::size_t>(Find(entry.order) - _entries.begin());
      if (!keep) Remove(entry.order);
    }
    if (_hasGaps) CloseGaps();
  }

  std::size_t Size() const { return _entries.size(); }

private:
  struct Entry {
    std::uint64_t order;
    Component* component; // nullptr: left, until the gaps are closed
  };

  std::vector<Entry>::iterator Find(std::uint64_t order) {
    return std::lower_bound(_entries.begin(), _entries.end(), order,
                            [](const Entry& e, std::uint64_t o) { return e.order < o; });
  }
  void CloseGaps() {
    std::erase_if(_entries, [](const Entry& e) { return e.component == nullptr; });
    ++_changes;
    _hasGaps = false;
  }

  std::vector<Entry> _entries; // ascending order
  std::uint64_t _changes = 0;  // counts the moves of entries
  bool _hasGaps = false;
};

} // namespace vx
