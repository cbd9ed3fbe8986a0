#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

// Base of a service that exists once and survives scene loads. The first object of T to be
// created claims the instance and is kept across loads; later objects of T leave it alone and
// die with their own scene. Asking for the instance before one exists creates one. Once the
// application has begun to quit, asking for it returns nullptr with a warning.
template <class T>
class Singleton : public Behaviour {
public:
    [[nodiscard]] static T* Instance() {
        if (applicationIsQuitting()) {
            Debug::LogWarning(
                TypeName() +
                " [Zid.Singleton] is already destroyed. Returning null. Please check HasInstance "
                "first before accessing instance in destructor.");
            return nullptr;
        }
        if (!instance) instance = Engine::Current().scenes().FindObjectOfType<T>(true);
        if (!instance) {
            Scene* scene = Engine::Current().scenes().activeScene();
            Scene& target = scene ? *scene : Engine::Current().scenes().persistentScene();
            T& created = target.CreateObject(TypeName()).AddComponent<T>();
            instance = &created;
        }
        return instance.Get();
    }
    [[nodiscard]] static bool HasInstance() { return static_cast<bool>(instance); }
    [[nodiscard]] static bool IsDestroyed() { return !HasInstance(); }
    [[nodiscard]] static bool applicationIsQuitting() {
        return Engine::HasCurrent() && quittingEngine == Engine::Current().id();
    }

    // The creation step; a derived class that overrides it calls this first.
    void Awake() override {
        if (instance) return;
        instance = static_cast<T*>(this);
        DontDestroyOnLoad(gameObject());
    }

    // The quit step.
    void OnApplicationQuit() override {
        instance.Reset();
        quittingEngine = Engine::Current().id();
        Debug::Log(TypeName() + " [Zid.Singleton] instance destroyed with the OnApplicationQuit event");
    }

    static inline Ref<T> instance;

private:
    // Quitting belongs to one engine run: a test's fresh engine starts unclaimed again.
    static inline uint64_t quittingEngine = 0;

    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string full = status == 0 && name ? name.get() : typeid(T).name();
        const size_t colon = full.rfind("::");
        return colon == std::string::npos ? full : full.substr(colon + 2);
    }
};
