#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "customization/CharacterCarousel.h"
#include "customization/ItemButton.h"
#include "customization/ItemCategory.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

// The skin shop that the twins `Customization` and `Customize` share: the character carousel
// and four item lists (shirts, shorts, shoes, balls) whose buttons show a price, equip or
// equipped face. Shirts, shorts and shoes are owned and equipped per character (the one the
// carousel shows, c); balls once for all.
// Keys (game keys): "Shirt"+s+c owned, "ShirtSelected"+c+s the equip mark holding c (likewise
// "Short"/"ShortSelected" and "Shoe"/"ShoeSelected"), "Ball"+b owned, "BallSelected", "Cash".
// An equip mark counts only once it has been written: a missing mark does not pass for
// character 0's mark. A purchase writes the balance, owned flag and mark in one frame.
// Time: no waits; everything acts at once. Wiring: every field is set by the scene; ids are the
// positions in the item-button lists, and an id outside a list (or outside the shown character's
// textures and shoe models) is ignored with a warning.
class SkinShop : public CharacterCarousel {
public:
    Ref<SceneObject> enoughCashPanel;
    Ref<SceneObject> shirtParent, shortParent, shoeParent, ballParent;
    std::shared_ptr<Material> BallMatarial;
    std::vector<std::shared_ptr<Texture>> BallTexture;
    std::vector<Ref<SceneObject>> headerSelectedButton;
    std::vector<ItemButton> shirtbuttons, shortbuttons, shoebuttons, ballbuttons;
    // The lists and the shop's own model's looks of the categories with no field above.
    std::array<ItemCategory::ShopHeld, ItemCategory::kCount> lists;
    ItemCategory::HeldSlots held;

    void ViewShirt(int ShirtID) { View(Kind::Shirt, ShirtID); }
    void ViewShort(int ShortID) { View(Kind::Short, ShortID); }
    void ViewShoe(int viewShoe) { View(Kind::Shoe, viewShoe); }
    void ViewBall(int Ball_ID) { View(Kind::Ball, Ball_ID); }

    void ChangeShirtSkin(int Index) { Change(Kind::Shirt, Index); }
    void ChangeShortSkin(int Index) { Change(Kind::Short, Index); }
    void ChangeShoeSkin(int Index) { Change(Kind::Shoe, Index); }
    void ChangeBallSkin(int Index) { Change(Kind::Ball, Index); }

    void PurchaseShirtSkin(int P_ID) { Purchase(Kind::Shirt, P_ID); }
    void PurchaseShortSkin(int P_ID) { Purchase(Kind::Short, P_ID); }
    void PurchaseShoeSkin(int P_ID) { Purchase(Kind::Shoe, P_ID); }
    void PurchaseBallSkin(int Index) { Purchase(Kind::Ball, Index); }

    void CheckShirtSkins() { CheckAll(Kind::Shirt); }
    void CheckShortSkins() { CheckAll(Kind::Short); }
    void CheckShoeSkins() { CheckAll(Kind::Shoe); }
    void CheckBallSkins() { CheckAll(Kind::Ball); }
    void CheckShirtSkins(int Tex_ID) { CheckAfter(Kind::Shirt, Tex_ID); }
    void CheckShortSkins(int Tex_ID) { CheckAfter(Kind::Short, Tex_ID); }
    void CheckShoeSkins(int Tex_ID) { CheckAfter(Kind::Shoe, Tex_ID); }

    using Kind = ItemCategory::Kind;
    // The list of a category the shop sells: previewing, equipping and buying item `id`, and
    // drawing its faces for the shown character. The named handlers above call these.
    void View(Kind kind, int id);
    void Change(Kind kind, int id);
    void Purchase(Kind kind, int id);
    void CheckAll(Kind kind);
    // The list's item buttons and the object holding them, set by the scene.
    [[nodiscard]] std::vector<ItemButton>& ButtonsOf(Kind kind);
    [[nodiscard]] Ref<SceneObject>& ParentOf(Kind kind);

    virtual void CloseCashPanel() = 0;
    // Puts the equipped ball and character back on the menu's models and hands the menu back
    // its camera and player (through Daily's instance).
    void BackToMenu();

protected:
    explicit SkinShop(Traits traits) : CharacterCarousel(traits) {}
    void showCashPanel();

private:
    struct Lists;
    [[nodiscard]] Lists ListsOf(Kind kind);
    [[nodiscard]] static std::string OwnedKey(Kind kind, int item, int c);
    [[nodiscard]] static bool Owned(Kind kind, int item, int c);
    [[nodiscard]] static bool Marked(Kind kind, int item, int c);
    void MarkEquipped(Kind kind, int item, int c);
    // Puts item `id` on the shown character (texture or shoe model); false when it has none.
    bool Wear(Kind kind, int id);
    void CheckAfter(Kind kind, int T);

    int32_t cash = 0;
};
