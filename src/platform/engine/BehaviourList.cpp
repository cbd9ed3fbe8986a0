/*
 * Keeps entries sorted by registration number, so both edits find their place by binary search.
 * The version is raised only by a real change, which tells a running ForEach to look up its
 * position again.
 */
#include "platform/engine/BehaviourList.h"

#include <algorithm>

size_t BehaviourList::LowerBound(uint64_t order) const {
    auto it = std::lower_bound(_entries.begin(), _entries.end(), order,
                               [](const Entry& e, uint64_t o) { return e.order < o; });
    return static_cast<size_t>(it - _entries.begin());
}

void BehaviourList::Insert(Behaviour& behaviour, uint64_t order) {
    // Registration order is creation order, so members mostly join at the end.
    if (_entries.empty() || _entries.back().order < order) {
        _entries.push_back({order, &behaviour});
    } else {
        const size_t i = LowerBound(order);
        // An equal number means the behaviour is already listed; returning before the version
        // changes lets a walk keep its index.
        if (i < _entries.size() && _entries[i].order == order) return;
        _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(i), Entry{order, &behaviour});
    }
    ++_version;
}

void BehaviourList::Erase(uint64_t order) {
    const size_t i = LowerBound(order);
    if (i >= _entries.size() || _entries[i].order != order) return;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
    ++_version;
}
