#pragma once

#include <memory>
#include <string>

// Shared liveness record of an Object. Weak references hold it; the object clears `target`
// when it is destroyed, so every Ref to it reads as empty from then on.
struct ObjectLife {
    class Object* target = nullptr;
};

// Base of everything a Ref<T> can point at: scene objects and their behaviours.
// Not copyable or movable: its address is its identity.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    [[nodiscard]] const std::shared_ptr<ObjectLife>& life() const { return _life; }
    // Unique per process, increasing with creation; gives a stable creation order.
    [[nodiscard]] uint64_t instanceId() const { return _instanceId; }

private:
    std::shared_ptr<ObjectLife> _life;
    uint64_t _instanceId;
};
