#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "menu/CourtChoice.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/CourtLayout.h"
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

// A court's models are one row of CourtArt's table beside its row of CourtChoice's, in the same
// order, each under a root of its own name, and each keeps the room the round's camera stands in
// clear of its stands or fence.
TEST(CourtArt, EveryCourtHasOnePlaceRowThatKeepsTheCamerasRoomClear) {
    ASSERT_EQ(CourtArt::kPlaces.size(), CourtChoice::kCourts.size());
    std::set<std::string_view> roots;
    for (size_t i = 0; i < CourtArt::kPlaces.size(); ++i) {
        const CourtArt::Place& place = CourtArt::kPlaces[i];
        SCOPED_TRACE(place.root);
        EXPECT_EQ(place.court, CourtChoice::kCourts[i].court);
        EXPECT_EQ(&CourtArt::Of(place.court), &place);
        EXPECT_TRUE(roots.insert(place.root).second);
        ASSERT_NE(place.build, nullptr);
        EXPECT_GE(place.sideX, CourtLayout::kClearHalfWidth);
        EXPECT_GT(place.backZ, CourtArt::kBaselineZ);
        // Nothing of the built place but its floor stands inside the room.
        TestWorld world;
        SceneObject* built = nullptr;
        world.Load([&](Scene& s) { built = &CourtArt::Build(s.CreateObject("Environment"), place.court); });
        EXPECT_EQ(built->name, place.root);
        std::vector<MeshRenderer*> renderers;
        built->GetComponentsInChildren<MeshRenderer>(renderers);
        for (const MeshRenderer* r : renderers) {
            const glm::mat4 m = r->transform().localToWorldMatrix();
            const glm::vec3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
            for (int c = 0; c < 8; ++c) {
                const glm::vec3 w(
                    m * glm::vec4(c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z, 1.f));
                const bool inRoom = std::abs(w.x) < place.sideX - 1e-3f && w.z < place.backZ - 1e-3f;
                if (inRoom && w.y > 0.05f) {
                    // Only the hoop's spot is not the room's: nothing of the place may stand in it.
                    ADD_FAILURE() << r->gameObject().name << " stands in the room at " << w.x << ", " << w.y
                                  << ", " << w.z;
                    break;
                }
            }
        }
    }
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
