#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Behaviour;

// The behaviours that take part in one phase of the frame (Start, Update, routines, delayed
// calls), kept in the engine's registration order so a phase visits them in creation order.
// Order: ForEach may be called while hooks add and remove members. A member added ahead of
// the walk is visited in it, one removed ahead of it is not, and one registered after the walk
// began (order >= limit) waits for the next walk; nothing is visited twice.
class BehaviourList {
public:
    // Adding a member twice or removing an absent one does nothing.
    void Insert(Behaviour& behaviour, uint64_t order);
    void Erase(uint64_t order);
    [[nodiscard]] size_t size() const { return _entries.size(); }

    template <class Fn>
    void ForEach(uint64_t limit, Fn&& fn) {
        size_t i = 0;
        uint64_t next = 0;
        for (;;) {
            if (i >= _entries.size() || _entries[i].order < next) i = LowerBound(next);
            if (i >= _entries.size() || _entries[i].order >= limit) return;
            const uint64_t version = _version;
            Behaviour& b = *_entries[i].behaviour;
            next = _entries[i].order + 1;
            fn(b);
            // Unchanged list: the next member is the next entry; otherwise look it up.
            i = (version == _version) ? i + 1 : _entries.size();
        }
    }

private:
    struct Entry {
        uint64_t order;
        Behaviour* behaviour;
    };
    [[nodiscard]] size_t LowerBound(uint64_t order) const;

    std::vector<Entry> _entries;
    uint64_t _version = 0;
};
