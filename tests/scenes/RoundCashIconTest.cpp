#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "scenes/art/IconArt.h"
#include "support/GamePlayWorld.h"

namespace {

// The pictures (IconArt names) the images under `root` show, hidden ones too, by path.
void Pictures(const SceneObject& root, const std::string& path,
              const std::function<void(const std::string&, const std::string&)>& visit) {
    const std::string here = path.empty() ? root.name : path + "/" + root.name;
    if (const auto* image = root.GetComponent<Image>(); image && image->sprite)
        visit(here, image->sprite->generator);
    for (const auto& child : root.children()) Pictures(*child, here, visit);
}

// The round shows cash as the menu does, with the banknote: on the HUD's counter and where the
// win cut-scene counts the reward in. The gold coin is the gold counter's, which the round does
// not show: it is nowhere in the round.
TEST(RoundCashIcon, CashShowsTheMenusBanknoteAndTheGoldCoinIsNowhere) {
    GamePlayWorld g;
    g.Start(0);
    g.WaitForBall();
    std::vector<std::string> coins;
    int notes = 0;
    for (const auto& root : g.engine().scenes().activeScene()->roots())
        Pictures(*root, "", [&](const std::string& path, const std::string& picture) {
            if (picture == IconArt::kGold) coins.push_back(path);
            const bool cash =
                path.find("GamePlayCanvas/Cash/") == 0 || path.find("/WinCash/") != std::string::npos;
            if (cash && picture == IconArt::kCash) ++notes;
        });
    EXPECT_EQ(notes, 2) << "the HUD's cash and the win cut-scene's";
    std::string list;
    for (const std::string& c : coins) list += "\n  " + c;
    EXPECT_TRUE(coins.empty()) << "the gold coin in the round:" << list;
}

}  // namespace
