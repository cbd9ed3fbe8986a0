#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/BallLauncher.h"
#include "gameplay/LevelManager.h"
#include "gameplay/WornShoe.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/KitArt.h"
#include "support/GamePlayWorld.h"

namespace {

// The shipped content with its levels repeated up to `count`.
GameContent WithLevels(size_t count) {
    std::string error;
    const auto shipped = GameContent::Load(GameContent::DefaultFile(), error);
    if (!shipped) throw std::runtime_error(error);
    nlohmann::json doc = shipped->document();
    const nlohmann::json levels = doc["levels"];
    doc["levels"] = nlohmann::json::array();
    for (size_t i = 0; i < count; ++i) doc["levels"].push_back(levels[i % levels.size()]);
    auto content = GameContent::Parse(doc.dump(), "levels", error);
    if (!content) throw std::runtime_error(error);
    return std::move(*content);
}

size_t CountObjects(const SceneObject& o) {
    size_t n = 1;
    for (const auto& child : o.children()) n += CountObjects(*child);
    return n;
}

size_t ObjectsIn(const Scene& scene) {
    size_t n = 0;
    for (const auto& root : scene.roots()) n += CountObjects(*root);
    return n;
}

const Texture* TextureOf(const SceneObject& model, const char* part) {
    const SceneObject* o = *part ? model.Find(part) : &model;
    const auto* look = o ? o->GetComponent<MeshRenderer>() : nullptr;
    return look && look->material ? look->material->mainTexture.get() : nullptr;
}

// Which of a model's shoe models show, left and right, by shoe id.
std::vector<bool> ShoesShown(const SceneObject& model) {
    std::vector<bool> shown;
    for (int id = 0; id < KitArt::kShoeCount; ++id) {
        const std::string suffix = id == 0 ? "" : std::to_string(id);
        const SceneObject* left = model.Find("Hips/LegL/KneeL/ShoeL" + suffix);
        const SceneObject* right = model.Find("Hips/LegR/KneeR/ShoeR" + suffix);
        shown.push_back(left && right && left->activeSelf() && right->activeSelf());
    }
    return shown;
}

// On the court the player wears only what he owns: the stored character, shirt, shorts, shoe and
// ball when each is owned, else item 0 (a tampered save), on the shooter, the opening's
// character, the ball he holds there and the ball he throws.
TEST(GamePlayScene, TheLevelWearsTheStoredKitOnlyWhereThePlayerOwnsIt) {
    // Stored for each case: character 2, shirt 4, shorts 3, shoe 2, ball 3; worn:
    struct Case {
        const char* name;
        bool owned;
        int character, shirt, shorts, shoe, ball;
    } cases[] = {
        {"owned", true, 2, 4, 3, 2, 3},
        {"stored but not owned", false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePlayWorld game;
        const struct {
            const char *equipped, *owned;
        } keys[] = {{"PlayerNo", "PlayerNo"},
                    {"ShirtNo", "ShirtNoAd"},
                    {"ShortNo", "ShortNoAd"},
                    {"ShoeNo", "ShoeNoAd"},
                    {"BallNo", "BallNo"}};
        const int stored[] = {2, 4, 3, 2, 3};
        for (size_t k = 0; k < std::size(keys); ++k) {
            Prefs::SetInt(keys[k].equipped, stored[k]);
            Prefs::SetInt(keys[k].owned + std::to_string(stored[k]), c.owned ? 1 : 0);
        }
        game.Start(0);
        game.world().Frames(2);
        const std::string who = std::to_string(c.character);
        SceneObject* opening = game.engine().scenes().Find("CutScenes/StartCutscene/Stand/Character" + who);
        ASSERT_NE(opening, nullptr);
        EXPECT_TRUE(opening->activeInHierarchy());
        game.WaitForBall();
        SceneObject* shooter = BallLauncher::Instance->player.Get();
        ASSERT_NE(shooter, nullptr);
        EXPECT_EQ(shooter->name, "Player" + who);
        EXPECT_TRUE(shooter->activeInHierarchy());

        std::vector<bool> shoes(KitArt::kShoeCount, false);
        shoes[static_cast<size_t>(c.shoe)] = true;
        for (const SceneObject* model : {opening, shooter}) {
            SCOPED_TRACE(model->name);
            EXPECT_EQ(TextureOf(*model, "Hips/Torso/Shirt"), KitArt::Shirt(c.shirt).get());
            EXPECT_EQ(TextureOf(*model, "Hips/Short"), KitArt::Shorts(c.shorts).get());
            EXPECT_EQ(ShoesShown(*model), shoes);
        }
        const SceneObject* held = game.engine().scenes().Find("CutScenes/StartCutscene/Stand/HeldBall");
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(TextureOf(*held, ""), BallArt::Skin(c.ball).get());
        SceneObject* thrown = BallLauncher::Instance->instance.Get();
        ASSERT_NE(thrown, nullptr);
        EXPECT_EQ(thrown->GetComponent<MeshRenderer>()->material->mainTexture, BallArt::Skin(c.ball));
        // A tampered save says so once for each item, not once per model or reader.
        EXPECT_EQ(game.world().log().Count("Stored ShirtNo 4 is not owned; wearing item 0"),
                  c.owned ? 0u : 1u);
        EXPECT_EQ(game.world().log().Count("Stored PlayerNo 2 is not owned; wearing item 0"),
                  c.owned ? 0u : 1u);
    }
}

// A load builds the level being played and the worn character only, so a content file of 100
// levels builds exactly the objects of one of 6; another level or character is made the first
// time it is asked for, once.
TEST(GamePlayScene, ALoadBuildsThePlayedLevelAndTheWornCharacterOnly) {
    std::vector<size_t> objects;
    for (const size_t levels : {size_t{6}, size_t{100}}) {
        SCOPED_TRACE(levels);
        GamePlayWorld game(WithLevels(levels));
        Prefs::SetInt("PlayerNo", 1);
        Prefs::SetInt("PlayerNo1", 1);
        game.Start(3);
        LevelManager& manager = *LevelManager::instance;
        ASSERT_EQ(manager.Levels.size(), levels);
        const SceneObject& managerObject = manager.gameObject();
        ASSERT_EQ(managerObject.childCount(), 1);
        EXPECT_EQ(managerObject.GetChild(0)->name, "Level3");
        std::vector<WornShoe*> models;
        game.engine().scenes().activeScene()->FindObjectsOfType<WornShoe>(models, /*includeInactive*/ true);
        std::vector<std::string> names;
        for (const WornShoe* m : models) names.push_back(m->gameObject().name);
        EXPECT_EQ(names, (std::vector<std::string>{"Character1", "Character1", "Character1", "Player1"}));
        objects.push_back(ObjectsIn(*game.engine().scenes().activeScene()));

        game.world().Frames(2);
        SceneObject* level5 = manager.Level(5);
        ASSERT_NE(level5, nullptr);
        EXPECT_EQ(level5->name, "Level5");
        EXPECT_FALSE(level5->activeSelf());
        EXPECT_EQ(manager.Level(5), level5);
        EXPECT_EQ(manager.Level(static_cast<int>(levels)), nullptr);
        Prefs::SetInt("PlayerNo", 3);
        Prefs::SetInt("PlayerNo3", 1);
        SceneObject* winner = manager.CutScenePlayer(LevelManager::Cut::Complete);
        ASSERT_NE(winner, nullptr);
        EXPECT_EQ(game.engine().scenes().Find("CutScenes/CompleteCutscene/Stand/Character3"), winner);
        EXPECT_EQ(manager.CutScenePlayer(LevelManager::Cut::Complete), winner);
        EXPECT_EQ(managerObject.childCount(), 2);
    }
    EXPECT_EQ(objects[0], objects[1]);
}

}  // namespace
