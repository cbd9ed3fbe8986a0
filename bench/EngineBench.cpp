/*
 * Times Engine::Frame over a scene of objects that only count or add. The builder just attaches
 * components; the routines are started once the scene is loaded, and each timed iteration then
 * advances by 1/60 s.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace {

class Spinner : public Behaviour {
public:
    float angle = 0.f;
    void Update() override { angle += Time::deltaTime() * 90.f; }
};

class Ticker : public Behaviour {
public:
    int ticks = 0;
    Routine Tick() {
        for (;;) {
            // Three frames of 1/60 s add up to this wait, so on many frames a routine only waits.
            co_await WaitForSeconds(0.05);
            ++ticks;
        }
    }
};

// One engine frame with 1000 updating behaviours and 100 running routines.
void BM_EngineFrame(benchmark::State& state) {
    Engine engine;
    engine.scenes().Register(0, "Bench", [](Scene& s) {
        for (int i = 0; i < 1000; ++i) s.CreateObject("S" + std::to_string(i)).AddComponent<Spinner>();
        for (int i = 0; i < 100; ++i) s.CreateObject("T" + std::to_string(i)).AddComponent<Ticker>();
    });
    engine.scenes().LoadSceneNow(0);
    for (auto* t : engine.scenes().FindObjectsOfType<Ticker>()) t->StartRoutine(t->Tick());
    for (auto _ : state) engine.Frame(1.0 / 60.0);
}
BENCHMARK(BM_EngineFrame);

}  // namespace
