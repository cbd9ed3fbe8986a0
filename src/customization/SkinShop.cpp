/*
 * Sells and equips items of several categories with one set of methods, where the category's table
 * row supplies the button list, the save keys and the place an item is worn. View only tries an
 * item on; Change and Purchase wear it, store its keys and then redraw the buttons, in that order
 * because the redraw reads the stored keys. Kit categories are owned and marked per character,
 * numbered by index, the others once for the whole shop. BackToMenu resets what is worn and hands
 * the display back to the menu.
 */
#include "customization/SkinShop.h"

#include "core/GameConfiguration.h"
#include "core/SoundsManager.h"
#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "rewards/Daily.h"

namespace {
// The states a shop button can be in; CheckAll and CheckAfter choose one from the stored keys and
// Show draws it.
enum class Face { NotOwned, Owned, Equipped };

// Sets all three objects on every call, so exactly one face is on and nothing from the previous
// state remains.
void Show(ItemButton& b, Face face) {
    SetActive(b.Price, face == Face::NotOwned);
    SetActive(b.Equip, face == Face::Owned);
    SetActive(b.Equipped, face == Face::Equipped);
}

int Key(const std::string& name) {
    return GameConfiguration::GetIntegerGameKeyValue(name);
}

bool Inside(int id, size_t count) {
    return id >= 0 && static_cast<size_t>(id) < count;
}

// Puts item `id` on its holder as the category's look says: a texture on a material, or one model
// of a list shown and kept as the one worn; false when the holder has no such item.
template <class Owner>
bool WearOn(Owner& owner, const ItemCategory::Look<Owner>& look, ItemCategory::Kind kind, int id) {
    const auto on = ItemCategory::On(owner, look, kind);
    if (!on.models.empty()) {
        // The id is tested before anything is hidden, so a refused id leaves the current model in
        // view.
        if (!Inside(id, on.models.size())) return false;
        for (const Ref<SceneObject>& m : on.models) SetActive(m, false);
        on.worn = on.models[static_cast<size_t>(id)];
        SetActive(on.worn, true);
        return true;
    }
    if (!Inside(id, on.textures.size())) return false;
    // Success depends on the id alone: a holder without a material still returns true, with no
    // texture changed.
    if (on.material) on.material->mainTexture = on.textures[static_cast<size_t>(id)];
    return true;
}

void Ignored(const char* what, int id) {
    Debug::LogWarning(std::string("Skin shop: ") + what + " " + std::to_string(id) +
                      " is not on offer; ignored");
}
}  // namespace

// The per-list buttons and diagnostics.
struct SkinShop::Lists {
    // References, so a copy of Lists still edits the shop's own buttons and parent; it must not
    // outlive the shop.
    std::vector<ItemButton>& buttons;
    Ref<SceneObject>& parent;
    const char* what;
    const char* shortLog;
};

SkinShop::Lists SkinShop::ListsOf(Kind kind) {
    // A category the shops do not sell (the characters) has no list: it falls to the last one.
    const ItemCategory& row = ItemCategory::Of(kind);
    const ItemCategory& sold = row.shopOwned ? row : ItemCategory::Sold().back();
    const ItemCategory::ShopSlots& s = sold.shop;
    ItemCategory::ShopHeld& slot = lists[ItemCategory::Index(sold.kind)];
    return {ItemCategory::Part(*this, s.buttons, slot.buttons),
            ItemCategory::Part(*this, s.parent, slot.parent), s.what, s.noCashLog};
}

std::vector<ItemButton>& SkinShop::ButtonsOf(Kind kind) {
    return ListsOf(kind).buttons;
}

Ref<SceneObject>& SkinShop::ParentOf(Kind kind) {
    return ListsOf(kind).parent;
}

// The kit is owned and marked per character, the rest once for all.
std::string SkinShop::OwnedKey(Kind kind, int item, int c) {
    // With kit item 2 and character 1 the key ends in "21"; for a category outside the kit it ends
    // in "2" and the character is ignored. Mark keys use the opposite order, character then item,
    // so the same pair ends in "12" there. Changing either order would lose track of saved
    // purchases or marks.
    const ItemCategory& category = ItemCategory::Of(kind);
    const std::string key = *category.shopOwned + std::to_string(item);
    return category.kit ? key + std::to_string(c) : key;
}

bool SkinShop::Owned(Kind kind, int item, int c) {
    return Key(OwnedKey(kind, item, c)) == 1;
}

bool SkinShop::Marked(Kind kind, int item, int c) {
    const ItemCategory& category = ItemCategory::Of(kind);
    // Outside the kit a single key holds the number of the equipped item, so marking a new one
    // replaces the old.
    if (!category.kit) return Key(*category.shopMark) == item;
    const std::string key = *category.shopMark + std::to_string(c) + std::to_string(item);
    // Each kit mark is its own key with the character number as its value. The HasKey test matters
    // for character 0: a key that was never written but read as 0 would otherwise pass for a mark.
    return Prefs::HasKey(GameConfiguration::GameKey(key)) && Key(key) == c;
}

void SkinShop::MarkEquipped(Kind kind, int item, int c) {
    const ItemCategory& category = ItemCategory::Of(kind);
    if (!category.kit) {
        GameConfiguration::SetIntegerGameKeyValue(*category.shopMark, item);
        return;
    }
    // Writes one pair's key and clears no other, so marks of kit items equipped earlier stay
    // stored; CheckAfter is what limits the display to one equipped item.
    GameConfiguration::SetIntegerGameKeyValue(*category.shopMark + std::to_string(c) + std::to_string(item),
                                              c);
}

// Puts the item on the shop itself or on the shown character, as the row says. Returns false when
// the id has no model or texture, or when a character is needed and none is shown; Change and
// Purchase store nothing in that case.
bool SkinShop::Wear(Kind kind, int id) {
    const ItemCategory& row = ItemCategory::Of(kind);
    if (row.holder == ItemCategory::Holder::Shop) return WearOn(*this, row.onShop, kind, id);
    Character* c = Shown();
    return c && WearOn(*c, row.onCharacter, kind, id);
}

void SkinShop::CheckAll(Kind kind) {
    PlayParticle();
    SoundsManager::Click();
    const int c = index;
    Lists l = ListsOf(kind);
    // Item 0 is granted before the loop reads ownership, so it is drawn as owned even on a first
    // visit.
    GameConfiguration::SetIntegerGameKeyValue(OwnedKey(kind, 0, c), 1);
    for (int a = 0; a < static_cast<int>(l.buttons.size()); ++a) {
        ItemButton& b = l.buttons[static_cast<size_t>(a)];
        const bool owned = Owned(kind, a, c);
        // A mark counts only with ownership, so a marked item that is not owned still shows its
        // price.
        const bool equipped = owned && Marked(kind, a, c);
        Show(b, equipped ? Face::Equipped : owned ? Face::Owned : Face::NotOwned);
        const std::string ownedValue = std::to_string(Key(OwnedKey(kind, a, c)));
        // Affects the log only; the button faces are already set.
        switch (kind) {
            case Kind::Shirt:
                if (owned && !equipped)
                    Debug::Log("equipped Index:" + (b.Equip ? b.Equip->name : std::string()));
                break;
            case Kind::Short:
            case Kind::Shoe: {
                const std::string word = kind == Kind::Short ? "Short" : "Shoe";
                if (equipped)
                    Debug::Log(" " + word + " Check Purchased:" + ownedValue + word + " Check Equipped :" +
                               std::to_string(Key(*ItemCategory::Of(kind).shopMark + std::to_string(c) +
                                                  std::to_string(a))));
                else
                    Debug::Log(word + (owned ? " FirstTrue" : " SecondTrue"));
                break;
            }
            case Kind::Ball:
                if (equipped)
                    Debug::Log("Ball Check Purchased:" + ownedValue + "ball Check Equipped :" +
                               std::to_string(Key(GameConfiguration::ballSelected)));
                else
                    Debug::Log(owned ? "Ball FirstTrue" : "Ball SecondTrue");
                break;
            default:  // the other lists say nothing
                break;
        }
    }
}

// Redraws the whole list, with T as the only button that can show as equipped. If items 1 and 3
// are both owned and marked and T is 3, button 3 shows equipped and button 1 shows owned. If T
// itself is not owned and marked, no button shows equipped.
void SkinShop::CheckAfter(Kind kind, int T) {
    Lists l = ListsOf(kind);
    if (!Inside(T, l.buttons.size())) {
        Ignored(l.what, T);
        return;
    }
    PlayParticle();
    SoundsManager::Click();
    const int c = index;
    GameConfiguration::SetIntegerGameKeyValue(OwnedKey(kind, 0, c), 1);
    const bool tEquipped = Owned(kind, T, c) && Marked(kind, T, c);
    for (int i = 0; i < static_cast<int>(l.buttons.size()); ++i) {
        ItemButton& b = l.buttons[static_cast<size_t>(i)];
        if (tEquipped && i == T) {
            Show(b, Face::Equipped);
            continue;
        }
        const bool owned = Owned(kind, i, c);
        Show(b, owned ? Face::Owned : Face::NotOwned);
        if (kind == Kind::Shoe) Debug::Log(owned ? "Shoe FirstTrue" : "Shoe SecondTrue");
    }
}

// A preview: no ownership test, no key written and no button redrawn. The character's models are
// hidden before Wear tests the id, so an id past the end of a model list leaves none visible.
void SkinShop::View(Kind kind, int id) {
    SoundsManager::Click();
    // Wear ignores ids at or beyond the end of the lists; nothing is stored.
    if (Character* c = Shown())
        for (const Ref<SceneObject>& m :
             ItemCategory::On(*c, ItemCategory::Of(kind).onCharacter, kind).models)
            SetActive(m, false);
    Wear(kind, id);
}

void SkinShop::Change(Kind kind, int id) {
    Lists l = ListsOf(kind);
    // The button range is tested first, so Wear does not run for an id without a button; past this
    // line the item is already on.
    if (!Inside(id, l.buttons.size()) || !Wear(kind, id)) {
        Ignored(l.what, id);
        return;
    }
    const int c = index;
    if (kind == Kind::Shirt || kind == Kind::Short) Debug::Log(std::to_string(c));
    // The mark has to be stored before the redraw below, which reads it back to choose the
    // equipped button.
    MarkEquipped(kind, id, c);
    // The shared list is drawn whole; a character's from the item on.
    if (ItemCategory::Of(kind).kit)
        CheckAfter(kind, id);
    else
        CheckAll(kind);
}

// Works in the order price, wear, pay, so each early return leaves the stored balance and
// ownership untouched. With 500 in cash and a price of 200 the stored balance becomes 300; a price
// equal to the balance is accepted and leaves 0.
void SkinShop::Purchase(Kind kind, int id) {
    cash = GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameCashKey);
    Lists l = ListsOf(kind);
    if (!Inside(id, l.buttons.size())) return;
    const int32_t price = l.buttons[static_cast<size_t>(id)].PriceTxt;
    if (cash < price) {
        showCashPanel();
        Debug::Log(l.shortLog);
        return;
    }
    // An item the shown character cannot wear is not sold: no payment without the item.
    if (!Wear(kind, id)) {
        Ignored(l.what, id);
        return;
    }
    const int c = index;
    // Balance, owned flag and mark in the same frame: the store commits them together.
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::gameCashKey, cash - price);
    GameConfiguration::SetIntegerGameKeyValue(OwnedKey(kind, id, c), 1);
    MarkEquipped(kind, id, c);
    // The shared list is drawn whole; a character's from the item on.
    if (ItemCategory::Of(kind).kit)
        CheckAfter(kind, id);
    else
        CheckAll(kind);
}

void SkinShop::showCashPanel() {
    SetActive(enoughCashPanel, true);
}

void SkinShop::BackToMenu() {
    for (size_t i = 0; i < shirtbuttons.size(); ++i) SetActive(shirtbuttons[i].Equipped, i == 0);
    Character* shown = Shown();
    if (shown) {
        // Shirt and shorts go back to texture 0, on the character shown when the method was
        // called; index changes only further down.
        if (shown->shirtMaterial && !shown->shirtTexture.empty())
            shown->shirtMaterial->mainTexture = shown->shirtTexture[0];
        if (shown->shortMaterial && !shown->shortTexture.empty())
            shown->shortMaterial->mainTexture = shown->shortTexture[0];
    }
    const int ball = Key(GameConfiguration::ballSelected);
    // The ball returns to the stored choice, which drops one that was only viewed. A stored number
    // outside the list leaves the material alone.
    if (Inside(ball, BallTexture.size()) && BallMatarial)
        BallMatarial->mainTexture = BallTexture[static_cast<size_t>(ball)];
    if (shown) {
        for (const Ref<SceneObject>& m : shown->shoeMesh) SetActive(m, false);
        const int shoe = Key(GameConfiguration::shoeSelected);
        // A stored shoe outside the list leaves the feet bare but still hands the menu back.
        if (Inside(shoe, shown->shoeMesh.size())) {
            shown->shoe = shown->shoeMesh[static_cast<size_t>(shoe)];
            SetActive(shown->shoe, true);
        } else {
            Debug::LogWarning("Skin shop: stored shoe " + std::to_string(shoe) + " is not on the character");
        }
    }
    const int stored = Key(GameConfiguration::characterSelected);
    // With 3 characters a stored 5 falls back to 0, but only in index: the saved value is not
    // rewritten.
    index = Inside(stored, characters.size()) ? stored : 0;
    Debug::Log(std::to_string(index) + ":index of character");
    Debug::Log(" SelectedPlayer pref:" + std::to_string(stored));
    for (const Character& c : characters) SetActive(c.model, false);
    // Shown is asked again because index has just been set; every model was switched off above, so
    // only this one is turned on.
    if (Character* c = Shown()) SetActive(c->model, true);
    // The menu's cameras and player are reached through Daily, and this step is skipped when there
    // is no instance.
    if (Daily* daily = Daily::instance.Get()) {
        if (Canvas* canvas = daily->canvas.Get()) canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
        if (Camera* cam = daily->cam.Get()) cam->gameObject().SetActive(false);
        SetActive(daily->firstcam, true);
        SetActive(daily->MenuPlayer, true);
    }
}
