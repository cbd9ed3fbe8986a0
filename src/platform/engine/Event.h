#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

// A list of listeners called in the order they were added. A listener bound to an object is
// held weakly: once that object is destroyed it is skipped. Listeners added or removed while
// the event is being invoked take effect from the next Invoke.
template <class... Args>
class Event {
public:
    // Calls (owner.*method)(args...) for as long as owner lives.
    template <class T>
    void AddListener(T& owner, void (T::*method)(Args...)) {
        T* target = &owner;
        _listeners.push_back({static_cast<const Object&>(owner).life(), true,
                              [target, method](Args... args) { (target->*method)(args...); }});
    }

    // Calls fn until RemoveAllListeners; fn must not capture pointers to objects that can die.
    void AddListener(std::function<void(Args...)> fn) { _listeners.push_back({{}, false, std::move(fn)}); }

    void RemoveAllListeners() { _listeners.clear(); }

    [[nodiscard]] size_t listenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        auto listeners = _listeners;
        for (const auto& l : listeners) {
            if (l.bound && !(l.owner && l.owner->target)) continue;
            l.fn(args...);
        }
    }

private:
    struct Listener {
        std::shared_ptr<ObjectLife> owner;
        bool bound;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> _listeners;
};
