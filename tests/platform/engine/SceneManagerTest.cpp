/*
 * Checks scene loading, events and the transform hierarchy against a small test world. Scenes are
 * registered under an index with a builder that runs when the scene is loaded; LoadSceneNow
 * switches at once, while LoadScene waits for the end of the frame. Ref handles turn false once
 * their object is destroyed, which is how the tests see what a load removed. Counter serves as a
 * component to search for and as a listener that adds up what it receives.
 */
#include <gtest/gtest.h>

#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

class Counter : public Behaviour {
public:
    int hits = 0;
    void Hit() { ++hits; }
    void Add(int n) { hits += n; }
};

// The builder keeps only the pointer to the name and runs later, at load time, so objectName must
// outlive the registration; string literals do.
void Register(Engine& e, int index, const char* objectName) {
    e.scenes().Register(index, "S" + std::to_string(index),
                        [objectName](Scene& s) { s.CreateObject(objectName).AddComponent<Counter>(); });
}

TEST(SceneManager, LoadTakesEffectAtTheEndOfTheFrameAndReplacesTheScene) {
    TestWorld world;
    Engine& e = world.engine();
    Register(e, 0, "Menu");
    Register(e, 1, "Level");
    e.scenes().LoadSceneNow(0);
    Ref<SceneObject> menu(e.scenes().Find("Menu"));

    e.scenes().LoadScene(1);
    EXPECT_EQ(e.scenes().activeScene()->buildIndex(), 0) << "nothing changes before the frame ends";
    EXPECT_TRUE(menu);
    world.Frame();
    EXPECT_EQ(e.scenes().activeScene()->buildIndex(), 1);
    EXPECT_FALSE(menu);
    EXPECT_NE(e.scenes().Find("Level"), nullptr);
}

TEST(SceneManager, DontDestroyOnLoadKeepsAnObjectAcrossLoads) {
    TestWorld world;
    Engine& e = world.engine();
    e.scenes().Register(0, "Menu", [](Scene& s) {
        auto& keeper = s.CreateObject("Keeper");
        keeper.AddComponent<Counter>();
        // Marked while Menu is being built, so the object is already exempt when Level replaces
        // Menu.
        DontDestroyOnLoad(keeper);
        s.CreateObject("Plain");
    });
    Register(e, 1, "Level");
    e.scenes().LoadSceneNow(0);
    Ref<SceneObject> keeper(e.scenes().Find("Keeper"));
    Ref<SceneObject> plain(e.scenes().Find("Plain"));
    e.scenes().LoadScene(1);
    world.Frame();
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(plain);
    // Two Counters are alive here, on Keeper and on Level. The single search must return the one
    // from the newly loaded scene, and the search for all must also find the kept one.
    EXPECT_EQ(e.scenes().FindObjectOfType<Counter>(), e.scenes().Find("Level")->GetComponent<Counter>());
    EXPECT_EQ(e.scenes().FindObjectsOfType<Counter>().size(), 2u);
}

TEST(SceneManager, UnknownSceneIsAnErrorAndChangesNothing) {
    TestWorld world;
    Register(world.engine(), 0, "Menu");
    world.engine().scenes().LoadSceneNow(0);
    // Index 7 was not registered. The frame has to run before checking, because a load would only
    // take effect at its end.
    world.engine().scenes().LoadScene(7);
    world.Frame();
    EXPECT_EQ(world.engine().scenes().activeScene()->buildIndex(), 0);
    EXPECT_TRUE(world.log().ContainsSubstring("Scene 7"));
}

TEST(Event, ListenersRunInOrderAndThoseOfDestroyedObjectsAreSkipped) {
    TestWorld world;
    Counter* a = nullptr;
    Counter* b = nullptr;
    world.Load([&](Scene& s) {
        a = &s.CreateObject("A").AddComponent<Counter>();
        b = &s.CreateObject("B").AddComponent<Counter>();
    });
    Event<int> ev;
    ev.AddListener(*a, &Counter::Add);
    ev.AddListener(*b, &Counter::Add);
    ev.Invoke(2);
    EXPECT_EQ(a->hits, 2);
    EXPECT_EQ(b->hits, 2);
    Destroy(b->gameObject());
    // The frame carries out the destruction. The pointer b is not read after this; only the event
    // still has a listener for it.
    world.Frame();
    ev.Invoke(3);  // b is gone: must not be called
    // 2 from the first call plus 3 from the second. After RemoveAllListeners the call with 1 adds
    // nothing.
    EXPECT_EQ(a->hits, 5);
    ev.RemoveAllListeners();
    ev.Invoke(1);
    EXPECT_EQ(a->hits, 5);
}

TEST(Transform, WorldValuesFollowTheHierarchy) {
    TestWorld world;
    world.Load([](Scene& s) {
        auto& p = s.CreateObject("P");
        p.transform().localPosition = {1, 0, 0};
        p.transform().localScale = glm::vec3(2.f);
        p.transform().SetLocalEulerAngles({0, 90, 0});
        p.CreateChild("C").transform().localPosition = {0, 0, 1};
    });
    // The parent's own offset is added last: x = 1 + 2 * 1 = 3. Scale and turn pass down
    // unchanged, as the child sets neither.
    const Transform& c = world.scene().Find("P/C")->transform();
    const glm::vec3 pos = c.position();
    EXPECT_NEAR(pos.x, 3.f, 1e-5);  // (0,0,1) turned 90 degrees about y is (1,0,0), scaled 2
    EXPECT_NEAR(pos.z, 0.f, 1e-5);
    EXPECT_NEAR(c.lossyScale().x, 2.f, 1e-6);
    EXPECT_NEAR(c.eulerAngles().y, 90.f, 1e-3);
}

}  // namespace
