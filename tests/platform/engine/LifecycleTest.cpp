/*
 * Pins down the order in which the engine calls the hooks of its behaviours as objects are built,
 * activated, moved, updated and destroyed. Probes write each hook they receive into one shared
 * journal, and a test compares that journal with the exact sequence it expects, so a missing,
 * extra or misplaced call fails. Clearing the journal between phases leaves only the entries of
 * the step under test. Awake and OnEnable come as soon as an object becomes active outside a scene
 * build, while Start, Update and the end of a destroyed object wait for a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

// Records every hook it receives as "<name>.<Hook>" in a shared journal.
class Probe : public Behaviour {
public:
    // The journal is kept by reference and shared between probes, which is what makes the order
    // across objects visible. It has to outlive each probe, since OnDisable and OnDestroy write to
    // it too.
    Probe(std::vector<std::string>& journal, std::string id) : _journal(journal), _id(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Updates are logged only on request, so tests about the other hooks are not filled with
        // an entry for every frame.
        if (logUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    bool logUpdates = false;

private:
    void Note(const char* hook) { _journal.push_back(_id + "." + hook); }
    std::vector<std::string>& _journal;
    std::string _id;
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, SceneBuildAwakesActiveBehavioursInCreationOrderThenStartsBeforeFirstUpdate) {
    Journal j;  // outlives the world, whose teardown still reports to it
    TestWorld world;
    world.Load([&](Scene& s) {
        auto& a = s.CreateObject("A");
        a.AddComponent<Probe>(j, "a1").logUpdates = true;
        auto& hidden = s.CreateObject("Hidden");
        hidden.AddComponent<Probe>(j, "h");
        // The object is switched off after its probe was added, yet the probe is not awoken: hooks
        // wait until the whole build function has returned, and only the state at that point
        // counts.
        hidden.SetActive(false);
        a.CreateChild("Child").AddComponent<Probe>(j, "c");
        a.AddComponent<Probe>(j, "a2");
        EXPECT_TRUE(j.empty()) << "nothing is called while the scene is being built";
    });
    // The child's probe comes between the two on its parent because the order is that in which the
    // components were added, not object by object. The hidden probe has no entry, and each probe
    // gets OnEnable right after its own Awake, before the next one awakes.
    EXPECT_EQ(j, (Journal{"a1.Awake", "a1.OnEnable", "c.Awake", "c.OnEnable", "a2.Awake", "a2.OnEnable"}));
    j.clear();
    world.Frame();
    // Every waiting Start runs before the first Update. Only a1 logs its updates, so the other two
    // show nothing more.
    EXPECT_EQ(j, (Journal{"a1.Start", "c.Start", "a2.Start", "a1.Update"}));
    j.clear();
    world.Frame();
    EXPECT_EQ(j, (Journal{"a1.Update"}));
}

TEST(Lifecycle, InactiveObjectAwakesOnFirstActivationAndDisablesOnDeactivation) {
    Journal j;  // outlives the world, whose teardown still reports to it
    TestWorld world;
    SceneObject* hidden = nullptr;
    world.Load([&](Scene& s) {
        hidden = &s.CreateObject("Hidden");
        hidden->AddComponent<Probe>(j, "h");
        hidden->SetActive(false);
    });
    world.Frame();
    EXPECT_TRUE(j.empty());
    hidden->SetActive(true);
    // No frame has run since the activation, so both hooks came from inside SetActive itself.
    EXPECT_EQ(j, (Journal{"h.Awake", "h.OnEnable"}));
    hidden->SetActive(false);
    hidden->SetActive(true);
    // Awake happens once in a lifetime, while OnEnable and OnDisable follow each change. No Start
    // appears yet because it waits for the next frame, even across this off and on again.
    EXPECT_EQ(j, (Journal{"h.Awake", "h.OnEnable", "h.OnDisable", "h.OnEnable"}));
    world.Frame();
    EXPECT_EQ(j.back(), "h.Start");
}

TEST(Lifecycle, AddComponentOnActiveObjectRunsAwakeAndOnEnableAtOnce) {
    Journal j;  // outlives the world, whose teardown still reports to it
    TestWorld world;
    world.Load([&](Scene& s) { s.CreateObject("A"); });
    world.scene().Find("A")->AddComponent<Probe>(j, "late");
    // The scene is already built, so nothing is put off: the hooks have run by the time
    // AddComponent returns.
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable"}));
}

TEST(Lifecycle, ParentDeactivationReachesChildrenButNotThoseInactiveThemselves) {
    Journal j;  // outlives the world, whose teardown still reports to it
    TestWorld world;
    SceneObject* root = nullptr;
    world.Load([&](Scene& s) {
        root = &s.CreateObject("Root");
        root->CreateChild("On").AddComponent<Probe>(j, "on");
        auto& off = root->CreateChild("Off");
        off.AddComponent<Probe>(j, "off");
        off.SetActive(false);
    });
    // The build has already logged the Awake and OnEnable of the active child; clearing them
    // leaves only what the deactivation causes.
    j.clear();
    root->SetActive(false);
    // The child that was already off has not been enabled, so it gets no OnDisable.
    EXPECT_EQ(j, (Journal{"on.OnDisable"}));
    EXPECT_FALSE(root->Find("On")->activeInHierarchy());
    // A child keeps its own flag when a parent is switched off, so it comes back with the parent.
    // Ask activeInHierarchy whether an object is really live.
    EXPECT_TRUE(root->Find("On")->activeSelf());
}

TEST(Lifecycle, DisabledBehaviourIsAwokenButNeitherEnabledNorUpdated) {
    Journal j;  // outlives the world, whose teardown still reports to it
    TestWorld world;
    Probe* p = nullptr;
    world.Load([&](Scene& s) {
        p = &s.CreateObject("A").AddComponent<Probe>(j, "p");
        p->logUpdates = true;
        p->SetEnabled(false);
    });
    world.Frames(2);
    // A disabled behaviour on an active object still gets Awake. Start is held back along with
    // OnEnable and Update until it is enabled, so two frames add nothing here.
    EXPECT_EQ(j, (Journal{"p.Awake"}));
    p->SetEnabled(true);
    world.Frame();
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndEmptiesRefs) {
    Journal j;  // outlives the world, whose teardown still reports to it
    TestWorld world;
    world.Load([&](Scene& s) { s.CreateObject("A").CreateChild("B").AddComponent<Probe>(j, "b"); });
    SceneObject* a = world.scene().Find("A");
    // The refs are taken before the destruction because the raw pointer `a` dangles once the frame
    // has ended; only a Ref can still be asked whether its object exists.
    Ref<SceneObject> refA(a);
    Ref<Probe> refB(a->Find("B")->GetComponent<Probe>());
    Destroy(*a);
    EXPECT_TRUE(refA) << "still there until the end of the frame";
    world.Frame();
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_EQ(refB.Get(), nullptr);
    EXPECT_EQ(world.scene().Find("A"), nullptr);
    // Destroying A takes its child B along. Start still appears, since the destruction waits for
    // the end of the frame and B's first frame runs normally until then. OnDisable comes before
    // OnDestroy.
    EXPECT_EQ(j, (Journal{"b.Awake", "b.OnEnable", "b.Start", "b.OnDisable", "b.OnDestroy"}));
}

TEST(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    Journal j;  // outlives the world, whose teardown still reports to it
    TestWorld world;
    world.Load([&](Scene& s) { s.CreateObject("A").AddComponent<Probe>(j, "p"); });
    SceneObject* a = world.scene().Find("A");
    Destroy(*a->GetComponent<Probe>());
    world.Frame();
    // The object's pointer stays good here because only its component was destroyed.
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(world.scene().Find("A"), a);
}

}  // namespace

namespace {

// Runs `act` in its first Update, then notes its own updates like a Probe.
class Actor : public Probe {
public:
    using Probe::Probe;
    std::function<void()> act;
    void Update() override {
        // The exchange empties `act` before the call, so the action runs a single time, and the
        // function being run is held in a temporary until it returns.
        if (act) std::exchange(act, nullptr)();
        Probe::Update();
    }
};

// Inherits its Update from Probe: the engine must still call it.
class QuietProbe : public Probe {
public:
    using Probe::Probe;
};

TEST(Lifecycle, ChangesMadeDuringUpdateCountFromTheNextBehaviourVisited) {
    Journal j;  // outlives the world, whose teardown still reports to it
    TestWorld world;
    Actor* actor = nullptr;
    SceneObject* later = nullptr;
    SceneObject* gone = nullptr;
    world.Load([&](Scene& s) {
        actor = &s.CreateObject("Actor").AddComponent<Actor>(j, "a");
        actor->logUpdates = true;
        s.CreateObject("Early").AddComponent<QuietProbe>(j, "e").logUpdates = true;
        later = &s.CreateObject("Later");
        later->AddComponent<Probe>(j, "l").logUpdates = true;
        gone = &s.CreateObject("Gone");
        gone->AddComponent<Probe>(j, "g").logUpdates = true;
    });
    world.Frame();  // every Start, then a first Update each
    // Done before the clear, so this OnDisable stays out of the journal. The object has had its
    // first frame by now, and switching it on again later brings no second Start.
    later->SetActive(false);
    j.clear();
    actor->act = [&] {
        later->SetActive(true);  // ahead of the walk: updated in this frame
        gone->SetActive(false);  // ahead of the walk: not updated
        // An object made in the middle of the walk awakes at once, but its Start and first Update
        // wait for the next frame.
        actor->gameObject().scene().CreateObject("New").AddComponent<Probe>(j, "n").logUpdates = true;
    };
    world.Frame();
    // The hooks come before a.Update because the actor runs its action first and logs afterwards.
    // Gone has no update: the walk checks whether a behaviour is active when it reaches it, not
    // when the frame begins.
    EXPECT_EQ(j, (Journal{"l.OnEnable", "g.OnDisable", "n.Awake", "n.OnEnable", "a.Update", "e.Update",
                          "l.Update"}));
    j.clear();
    world.Frame();
    // The new probe's Start runs ahead of all the updates, and it is updated last because it was
    // created last.
    EXPECT_EQ(j, (Journal{"n.Start", "a.Update", "e.Update", "l.Update", "n.Update"}));
}

TEST(Lifecycle, ActiveInHierarchyFollowsReparentingAndChildrenMadeUnderHiddenObjects) {
    Journal j;  // outlives the world, whose teardown still reports to it
    TestWorld world;
    SceneObject* hidden = nullptr;
    SceneObject* mover = nullptr;
    world.Load([&](Scene& s) {
        hidden = &s.CreateObject("Hidden");
        hidden->SetActive(false);
        mover = &s.CreateObject("Mover");
        mover->CreateChild("Deep").AddComponent<Probe>(j, "d").logUpdates = true;
    });
    world.Frame();
    j.clear();
    // Moving under an inactive parent acts like a deactivation: the probe further down gets its
    // OnDisable even though neither its own object nor the moved one was switched off.
    mover->SetParent(hidden);
    EXPECT_FALSE(mover->Find("Deep")->activeInHierarchy());
    world.Frame();
    // A null parent puts the object back at the top level, where its own flag, still on, decides
    // again.
    mover->SetParent(nullptr);
    EXPECT_TRUE(mover->Find("Deep")->activeInHierarchy());
    world.Frame();
    // Two frames ran but there is one update, since the probe was under the hidden object during
    // the first. There is no Awake or Start either, as both were done before the move.
    EXPECT_EQ(j, (Journal{"d.OnDisable", "d.OnEnable", "d.Update"}));

    SceneObject& late = hidden->CreateChild("Late").CreateChild("Later");
    EXPECT_FALSE(late.activeInHierarchy()) << "made under a hidden object";
    hidden->SetActive(true);
    // The activation has to reach two levels down, past a child that was made while the top object
    // was off.
    EXPECT_TRUE(late.activeInHierarchy());
}

}  // namespace
