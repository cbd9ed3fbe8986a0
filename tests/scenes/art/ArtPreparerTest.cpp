#include "scenes/art/ArtPreparer.h"

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/GpuResource.h"
#include "platform/render/Texture.h"
#include "scenes/art/WheelArt.h"
#include "support/TestWorld.h"

namespace {

std::shared_ptr<Texture> Picture() {
    return Texture::PaintOnFirstUse(8, 8, [](float u, float v) { return glm::vec4(u, v, 0.f, 1.f); });
}

// Painting ahead must start late, take one picture a frame, and never paint again what is
// already painted or already on the GPU (its pixels were let go on purpose).
TEST(ArtPreparer, PaintsOnePictureAFrameAfterTheWaitAndSkipsWhatIsReady) {
    TestWorld world;
    Engine& e = world.engine();
    auto first = Picture(), uploaded = Picture(), second = Picture();
    uploaded->gpu = std::make_unique<GpuResource>(1, 1);
    ArtPreparer* preparer = nullptr;
    e.scenes().Register(0, "Menu", [&](Scene& s) {
        preparer = &s.CreateObject("ArtPreparer").AddComponent<ArtPreparer>();
        preparer->startAfter = 0.5f;
        preparer->pending = {first, uploaded, second};
    });
    e.scenes().LoadSceneNow(0);
    int frames = 0;
    while (!first->painted() && frames < 120) world.Frame(), ++frames;
    EXPECT_GE(frames, 30) << "painted before the wait was over";
    EXPECT_FALSE(second->painted()) << "two pictures in one frame";
    world.Frame();
    EXPECT_TRUE(second->painted());
    EXPECT_FALSE(uploaded->painted()) << "a picture on the GPU was painted again";
    world.Frame();
    EXPECT_FALSE(preparer->enabled()) << "nothing left, so it stops";
}

// What the wheel asks for is what is painted ahead: the same shared pictures.
TEST(ArtPreparer, TheWheelsSceneArtIsTheSceneBuildersArt) {
    const std::vector<bool> bigWins{false, false, true, false, false, false, false, true};
    const auto art = WheelArt::SceneArt(bigWins);
    ASSERT_EQ(art.size(), 3u);
    EXPECT_EQ(art[0], WheelArt::Sunburst());
    EXPECT_EQ(art[1], WheelArt::ReelFace(bigWins));
    EXPECT_EQ(art[2], WheelArt::WinGlow(45.f));
}

}  // namespace
