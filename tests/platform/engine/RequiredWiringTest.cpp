/*
 * Checks that a behaviour with empty required references gets one log warning for each of them
 * when it wakes, and that it wakes all the same. DeclareRequired hands the needed fields to the
 * engine, Load builds the scene, and WiringWarnings picks the matching lines out of the world's
 * captured log. The test does not clear that log, so its counts run on: two lines for Board, then
 * four in total once Closed is activated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

// Needs a target and a row of lamps; `spare` may stay empty.
class Switchboard : public Behaviour {
public:
    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> lamps;
    Ref<SceneObject> spare;
    std::vector<std::string>* awoken = nullptr;
    // Fields are reported in the order they are declared here. `spare` is left out on purpose of
    // the check, so the board on Wired logs nothing although its spare is empty.
    void DeclareRequired(RequiredRefs& need) const override {
        need("target", target);
        need("lamps", lamps);
    }
    void Awake() override {
        if (awoken) awoken->push_back("Awake");
    }
};

std::vector<std::string> WiringWarnings(const LogCapture& log) {
    std::vector<std::string> out;
    for (const std::string& line : log.lines())
        if (line.find("Missing wiring") != std::string::npos) out.push_back(line);
    return out;
}

TEST(RequiredWiring, EachEmptyRequiredFieldIsNamedOnceAtAwakeWithItsBehaviourAndObject) {
    TestWorld world;
    SceneObject* lampA = nullptr;
    Switchboard* hidden = nullptr;
    world.Load([&](Scene& s) {
        SceneObject& panel = s.CreateObject("Panel");
        lampA = &panel.CreateChild("LampA");
        auto& board = panel.CreateChild("Board").AddComponent<Switchboard>();
        board.lamps = {lampA, nullptr};  // the second lamp was forgotten; so was the target
        auto& wired = s.CreateObject("Wired").AddComponent<Switchboard>();
        wired.target = lampA;
        wired.lamps = {lampA};
        SceneObject& closed = s.CreateObject("Closed");
        hidden = &closed.AddComponent<Switchboard>();  // nothing wired, not awoken yet
        closed.SetActive(false);
    });
    EXPECT_EQ(WiringWarnings(world.log()),
              (std::vector<std::string>{
                  "Missing wiring: (anonymous namespace)::Switchboard on Panel/Board: required reference "
                  "'target' is empty",
                  "Missing wiring: (anonymous namespace)::Switchboard on Panel/Board: required reference "
                  "'lamps[1]' is empty",
              }));
    world.Frames(2);
    EXPECT_EQ(WiringWarnings(world.log()).size(), 2u) << "written at Awake only, not every frame";

    std::vector<std::string> journal;
    // The journal has to be attached before the activation, because Awake runs inside SetActive
    // and not in a later frame.
    hidden->awoken = &journal;
    hidden->gameObject().SetActive(true);
    const auto warnings = WiringWarnings(world.log());
    ASSERT_EQ(warnings.size(), 4u) << "the hidden one is checked when it first wakes";
    EXPECT_NE(warnings[2].find("on Closed: required reference 'target'"), std::string::npos);
    // A list with no entries is reported under its plain name, while an empty slot in a filled
    // list gets its index, as in 'lamps[1]' above.
    EXPECT_NE(warnings[3].find("on Closed: required reference 'lamps'"), std::string::npos);
    EXPECT_EQ(journal, std::vector<std::string>{"Awake"}) << "a warning, not a refusal";
    EXPECT_EQ(hidden->MissingRequired(), (std::vector<std::string>{"target", "lamps"}));
}

}  // namespace
