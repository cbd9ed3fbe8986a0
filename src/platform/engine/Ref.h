#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

// A weak reference to a scene object or behaviour. It reads as empty once its target is
// destroyed, so a stale reference is never a dangling pointer. Every field that names another
// object, and every class-wide instance, is a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _ptr(target) {
        if (target) _life = static_cast<const Object*>(target)->life();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _life(other.lifeRecord()), _ptr(other.Get()) {
        if (!_ptr) _life.reset();
    }

    // The target, or nullptr when the reference is empty or its target is gone.
    [[nodiscard]] T* Get() const { return (_life && _life->target) ? _ptr : nullptr; }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() {
        _life.reset();
        _ptr = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    [[nodiscard]] const std::shared_ptr<ObjectLife>& lifeRecord() const { return _life; }

private:
    std::shared_ptr<ObjectLife> _life;
    T* _ptr = nullptr;
};
