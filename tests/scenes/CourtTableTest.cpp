#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "menu/CourtChoice.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scenes/art/CourtArt.h"
#include "support/TestWorld.h"

namespace {

// What each stored value of the two court keys means, wherever it is read: the menu takes a
// missing "OutDoor" for the free court, the level for the arena; a value no court has falls back.
TEST(CourtChoice, ReadsEachStoredValueOfTheCourtKeysAsOneCourt) {
    const struct {
        std::optional<int> stored;
        Court menu, level;  // Stored(Court::Outdoor), Stored(Court::Indoor)
        Court pressed;      // LastPressed() with the same value under "InDoorBtn"
    } cases[] = {
        {std::nullopt, Court::Outdoor, Court::Indoor, Court::Outdoor},
        {1, Court::Outdoor, Court::Outdoor, Court::Indoor},
        {0, Court::Indoor, Court::Indoor, Court::Outdoor},
        {7, Court::Indoor, Court::Indoor, Court::Outdoor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-1));
        TestWorld world;
        if (c.stored) {
            Prefs::SetInt("OutDoor", *c.stored);
            Prefs::SetInt("InDoorBtn", *c.stored);
        }
        EXPECT_EQ(CourtChoice::Stored(Court::Outdoor), c.menu);
        EXPECT_EQ(CourtChoice::Stored(Court::Indoor), c.level);
        EXPECT_EQ(CourtChoice::IsOutdoor(), c.menu == Court::Outdoor);
        EXPECT_EQ(CourtChoice::LastPressed(), c.pressed);
    }
}

// A row added for a new court must not reuse another's stored values or names, or the choice of
// one would show or report the other.
TEST(CourtChoice, EveryCourtHasOneRowWithItsOwnStoredValuesAndNames) {
    std::set<Court> courts;
    std::set<int> outDoor, inDoor, inDoorBtn;
    std::set<std::string_view> names;
    for (const CourtChoice::Row& row : CourtChoice::kCourts) {
        EXPECT_TRUE(courts.insert(row.court).second);
        EXPECT_EQ(&CourtChoice::Of(row.court), &row);
        EXPECT_TRUE(outDoor.insert(row.outDoor).second);
        EXPECT_TRUE(inDoor.insert(row.inDoor).second);
        EXPECT_TRUE(inDoorBtn.insert(row.inDoorBtn).second);
        for (std::string_view name : {row.names.title, row.names.intro, row.names.analytics}) {
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    }
    EXPECT_EQ(courts.size(), 2u);
}

// Each court's place is built under its own light, and a camera takes the backdrop of its row.
TEST(CourtArt, BuildsEachCourtUnderTheLightOfItsRowAndDressesTheCameraFromIt) {
    for (const CourtChoice::Row& row : CourtChoice::kCourts) {
        SCOPED_TRACE(std::string(row.names.title));
        TestWorld world;
        SceneObject* place = nullptr;
        Camera* camera = nullptr;
        world.Load([&](Scene& s) {
            place = &CourtArt::Build(s.CreateObject("Environment"), row.court);
            camera = &s.CreateObject("Camera").AddComponent<Camera>();
            CourtArt::DressCamera(*camera, row.court);
        });
        const SceneObject* lamp = place->Find(row.look.lightName);
        ASSERT_NE(lamp, nullptr);
        const Light* light = lamp->GetComponent<Light>();
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->color, row.look.lightColour);
        EXPECT_FLOAT_EQ(light->intensity, row.look.lightIntensity);
        EXPECT_EQ(light->ambientColor, row.look.ambient);
        EXPECT_FLOAT_EQ(camera->backgroundTopColor.b, static_cast<float>(row.look.skyTop[2]) / 255.f);
    }
}

}  // namespace
