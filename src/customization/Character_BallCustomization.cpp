/*
 * Runs the shop for characters, their kit and the ball from one table of categories, so that each
 * action is written once and takes its keys, widgets and holder from the category's row. Select
 * dresses an item and notes it as the temporary id, Buy works on that id, and OnBack compares it
 * with the saved worn id to decide what stays on. Start has to run first, because it brings the
 * temporary ids in line with the saved ones. Select and Buy deal with the kit of the equipped
 * character, while the footers and OnBack use the previewed one.
 */
#include "customization/Character_BallCustomization.h"

#include <algorithm>
#include <string_view>

#include "core/GameConfiguration.h"
#include "core/GameConstant.h"
#include "core/SoundsManager.h"
#include "menu/CanvasMainMenu.h"
#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace {
template <class T>
int Count(const std::vector<T>& a) {
    return static_cast<int>(a.size());
}

// False for every id when the list is empty, so callers need no separate check for that.
bool Inside(int id, int count) {
    return id >= 0 && id < count;
}

// The badge a price label sits on, shown and hidden with its buy button.
void ShowBadge(const Ref<Text>& label, bool shown) {
    if (Text* t = label.Get())
        if (SceneObject* badge = t->gameObject().parent()) badge->SetActive(shown);
}

// The first child of a tab is its marker; a tab without children is left alone.
void SetChildActive(const Ref<SceneObject>& o, bool active) {
    if (SceneObject* p = o.Get())
        if (SceneObject* marker = p->GetChild(0)) marker->SetActive(active);
}

void SetParentActive(const Ref<SceneObject>& o, bool active) {
    if (SceneObject* p = o.Get())
        if (SceneObject* parent = p->parent()) parent->SetActive(active);
}

void ShowCharacters(bool shown) {
    if (CanvasMainMenu* menu = CanvasMainMenu::instance.Get()) SetActive(menu->Characters, shown);
}

void SetTexture(const std::shared_ptr<Material>& material, const std::vector<std::shared_ptr<Texture>>& list,
                int id) {
    // An id outside the list leaves the texture that is on. The swap is made on the shared
    // material, so everything drawn with it changes.
    if (material && Inside(id, Count(list))) material->mainTexture = list[static_cast<size_t>(id)];
}

// Unlike SetTexture, an id outside the list does have an effect: all the models end up hidden.
void ShowOnly(const std::vector<Ref<SceneObject>>& models, int id) {
    for (const Ref<SceneObject>& m : models) SetActive(m, false);
    if (Inside(id, Count(models))) SetActive(models[static_cast<size_t>(id)], true);
}

// Puts item `id` on its holder as the category's look says: a texture on a material, or one
// model of a list shown.
template <class Owner>
void WearOn(Owner& owner, const ItemCategory::Look<Owner>& look, ItemCategory::Kind kind, int id) {
    const auto on = ItemCategory::On(owner, look, kind);
    SetTexture(on.material, on.textures, id);
    if (!on.models.empty()) ShowOnly(on.models, id);
}

// What a holder offers of a category: its price list and how many looks it has.
template <class Owner>
Character_BallCustomization::Stock StockOn(const Owner& owner, const ItemCategory::Look<Owner>& look,
                                           ItemCategory::Kind kind) {
    const auto on = ItemCategory::On(owner, look, kind);
    // Textures decide the number of looks when there are any; models are counted only for a
    // category without textures.
    return {&on.prices, !on.textures.empty() ? Count(on.textures) : Count(on.models)};
}

// The stored id if it lies inside the list, else 0 with a warning (a save from a bigger catalogue).
int StoredInside(const std::string& key, int count) {
    // Only the id used is corrected, not the save: a stored 7 with 5 items gives 0, and the key
    // still holds 7.
    const int stored = Prefs::GetInt(key);
    if (Inside(stored, count)) return stored;
    Debug::LogWarning("Kit screen: stored " + key + " " + std::to_string(stored) + " is outside its " +
                      std::to_string(count) + " items; showing item 0");
    return 0;
}

const std::string& OwnedStem(Character_BallCustomization::Category c) {
    return ItemCategory::Of(c).ownedStem;
}

const std::string& WornKey(Character_BallCustomization::Category c) {
    return ItemCategory::Of(c).wornKey;
}

// What the log says when a purchase of the category is refused.
const char* RefusedLog(Character_BallCustomization::Category c) {
    using C = Character_BallCustomization::Category;
    if (c == C::Short) return "No Dailogue Pax Here         Not Enough Coins";
    if (c == C::Shirt) return "No Dailogue Pax Here/nNot Enough Coins";
    return "Not Dailogue Pax Here/nNot Enough Coins";
}
}  // namespace

Character_BallCustomization::Slots Character_BallCustomization::SlotsOf(Category c) {
    const ItemCategory& row = ItemCategory::Of(c);
    const ItemCategory::ScreenSlots& s = row.screen;
    ItemCategory::ScreenHeld& slot = screenHeld[ItemCategory::Index(c)];
    using I = ItemCategory;
    // `barTab` is null for a category whose row has none, which is why ShowTab tests it before
    // use.
    return {I::Part(*this, s.list, slot.list), I::Part(*this, s.buy, slot.buy),
            I::Part(*this, s.price, slot.price), I::Part(*this, s.tab, slot.tab),
            row.barTab ? &I::Part(*this, s.barTab, slot.barTab) : nullptr};
}

// The ball's footer hangs on the one shared ball, so `p` matters only to the other categories,
// which get an empty reference without a character.
Ref<SceneObject> Character_BallCustomization::FooterOf(Category c, const ::Player* p) const {
    const ItemCategory& row = ItemCategory::Of(c);
    if (row.holder == ItemCategory::Holder::Shop) return ItemCategory::On(BasketBall, row.onBall, c).footer;
    if (!p) return {};
    return ItemCategory::On(*p, row.onPlayer, c).footer;
}

void Character_BallCustomization::Click() {
    SoundsManager::Click();
}

::Player* Character_BallCustomization::Equipped() const {
    // Read from the save on each call, so a newly stored character counts at once. The pointer
    // goes into `Players` and lasts only until that vector is resized.
    const int stored = Prefs::GetInt(GameConstant::PlayerNo);
    if (Inside(stored, Count(Players))) return const_cast<::Player*>(&Players[static_cast<size_t>(stored)]);
    Debug::LogWarning("Kit screen: stored PlayerNo " + std::to_string(stored) + " is not one of the " +
                      std::to_string(Players.size()) + " characters");
    return nullptr;
}

::Player* Character_BallCustomization::Previewed() const {
    // The character being looked at, which need not be owned or equipped: its id is the temporary
    // one, not the saved one.
    if (!Inside(tempPlayerId(), Count(Players))) return nullptr;
    return const_cast<::Player*>(&Players[static_cast<size_t>(tempPlayerId())]);
}

Character_BallCustomization::Stock Character_BallCustomization::StockOf(Category c, const ::Player* p) const {
    const ItemCategory& row = ItemCategory::Of(c);
    switch (row.holder) {
        case ItemCategory::Holder::Team:
            // Characters have no common price list, as each carries its own Player_Price. Callers
            // must therefore expect a null `prices`.
            return {nullptr, Count(Players)};
        case ItemCategory::Holder::Shop:
            return StockOn(BasketBall, row.onBall, c);
        case ItemCategory::Holder::Character:
            break;
    }
    if (!p) return {nullptr, 0};
    return StockOn(*p, row.onPlayer, c);
}

int Character_BallCustomization::CountOf(Category c) const {
    if (c == Category::Character) return Count(Players);
    // The kit from the equipped character's lists.
    const Stock stock = StockOf(c, ItemCategory::Of(c).kit ? Equipped() : nullptr);
    // An item is on offer only if it has both a look and a price: 6 textures with 4 prices give 4
    // items, ids 0 to 3. A missing price list gives 0.
    return stock.prices ? std::min(stock.looks, Count(*stock.prices)) : 0;
}

int32_t Character_BallCustomization::PriceOf(Category c, int id) const {
    // The result -1 means "not on offer", which Buy tests for. This check also covers the
    // dereference below, because CountOf gives 0 when there is no price list.
    if (!Inside(id, CountOf(c))) return -1;
    const size_t i = static_cast<size_t>(id);
    if (c == Category::Character) return Players[i].Player_Price;
    return (*StockOf(c, ItemCategory::Of(c).kit ? Equipped() : nullptr).prices)[i];
}

bool Character_BallCustomization::Owns(Category c, int id) {
    return Prefs::GetInt(OwnedStem(c) + std::to_string(id)) == 1;
}

void Character_BallCustomization::Start() {
    // Item 0 of each category is a gift, so the screen can fall back to it without ever putting on
    // something the player does not own.
    for (const ItemCategory& c : ItemCategory::All()) Prefs::SetInt(c.ownedStem + "0", 1);
    // The previews start on what is equipped, so a Next or Back that touches no category keeps
    // the player's choices instead of falling back to item 0.
    for (const ItemCategory& c : ItemCategory::All()) {
        const int stored = Prefs::GetInt(c.wornKey);
        // A stored id that is out of range or not owned is passed over, and the temporary id keeps
        // the value it had.
        if (Inside(stored, CountOf(c.kind)) && Owns(c.kind, stored)) TempIdOf(c.kind) = stored;
    }
}

// Changes only what is seen; saved keys and temporary ids are left to the callers. `p` is used
// just for what a character holds, and a null one makes that case do nothing.
void Character_BallCustomization::Wear(Category c, int id, ::Player* p) {
    const ItemCategory& row = ItemCategory::Of(c);
    switch (row.holder) {
        case ItemCategory::Holder::Team: {
            std::vector<Ref<SceneObject>> models;
            for (const ::Player& each : Players) models.push_back(each.Character);
            ShowOnly(models, id);
            return;
        }
        case ItemCategory::Holder::Shop:
            WearOn(BasketBall, row.onBall, c, id);
            return;
        case ItemCategory::Holder::Character:
            if (p) WearOn(*p, row.onPlayer, c, id);
            return;
    }
}

void Character_BallCustomization::Preview(Category c, int id) {
    // The kit goes on the equipped character; the others need no character.
    Wear(c, id, ItemCategory::Of(c).kit ? Equipped() : nullptr);
}

void Character_BallCustomization::Select(Category c, int id) {
    const int count = CountOf(c);
    // Checked before anything else, so a bad id makes no sound and leaves both the preview and the
    // saved choice as they were.
    if (!Inside(id, count)) {
        Debug::LogWarning("Kit screen: item " + std::to_string(id) + " is not one of the " +
                          std::to_string(count) + " on offer; ignored");
        return;
    }
    Click();
    Preview(c, id);
    const Slots slots = SlotsOf(c);
    const bool owned = Owns(c, id);
    TempIdOf(c) = id;
    // An owned item is worn at once, with its id saved. Any other is only previewed: the worn key
    // keeps its old id, Next is hidden, and the buy button comes up with the price until the item
    // is bought or another is picked.
    if (owned) {
        Prefs::SetInt(WornKey(c), id);
        SetActive(slots.buy, false);
        ShowBadge(slots.price, false);
        SetActive(NextBtn, true);
    } else {
        SetActive(NextBtn, false);
        SetActive(slots.buy, true);
        const int32_t price = PriceOf(c, id);
        if (Text* label = slots.price.Get()) label->text = std::to_string(price);
        if (c == Category::Shirt) Debug::Log("Shirt Price Is:" + std::to_string(price));
        ShowBadge(slots.price, true);
    }
}

void Character_BallCustomization::Buy(Category c) {
    Click();
    const Slots slots = SlotsOf(c);
    // Buys whatever was selected last in this category, since the button itself carries no id.
    const int id = TempIdOf(c);
    const int32_t price = PriceOf(c, id);
    if (price < 0) {
        Debug::LogWarning("Kit screen: item " + std::to_string(id) + " is not on offer; nothing bought");
        return;
    }
    const int32_t cash = GameConfiguration::GetIntegerPrefsValue(GameConfiguration::gameCashKey);
    // Cash equal to the price is enough: 300 against 300 goes through and leaves 0.
    if (cash < price) {
        SetActive(NextBtn, false);
        // A refused character is dropped from the preview, so Previewed gives character 0 from
        // here on. Refused kit or a refused ball keeps its temporary id, so pressing buy again
        // tries the same item.
        if (c == Category::Character) TempIdOf(c) = 0;
        if (NotEnoughDailogue) {
            SetActive(NotEnoughDailogue, true);
            ShowCharacters(false);
        }
        Debug::Log(RefusedLog(c));
        return;
    }
    const std::string flag = OwnedStem(c) + std::to_string(id);
    // Buying also equips: both branches save the id as worn as well as owned. The worn id then
    // equals the temporary one, and OnBack keeps the item on.
    if (ItemCategory::Of(c).kit) {
        Prefs::SetInt(WornKey(c), id);
        Prefs::SetInt(flag, 1);
    } else {
        Prefs::SetInt(flag, 1);
        Prefs::SetInt(WornKey(c), id);
    }
    SetActive(slots.buy, false);
    ShowBadge(slots.price, false);
    SetActive(NextBtn, true);
    // Same frame as the flag: the store commits both together at the end of it.
    GameConfiguration::SetIntegerPrefsValue(GameConfiguration::gameCashKey, cash - PriceOf(c, id));
}

// Goes through all the categories, because the button left showing may belong to a list other than
// the one being opened.
void Character_BallCustomization::HideBuyButtons() {
    for (const ItemCategory& c : ItemCategory::All()) {
        const Slots slots = SlotsOf(c.kind);
        SetActive(slots.buy, false);
        ShowBadge(slots.price, false);
    }
}

// Serves two rows of tabs. A press on the bar moves the marker among the bar tabs and opens one
// list; a press on the top row also switches the footers and decides whether the bar is there at
// all.
void Character_BallCustomization::ShowTab(Category category, TabRow row) {
    Click();
    const ItemCategory& shown = ItemCategory::Of(category);
    if (row == TabRow::Bar) {
        for (const ItemCategory& c : ItemCategory::All())
            if (Ref<SceneObject>* tab = SlotsOf(c.kind).barTab) SetChildActive(*tab, c.kind == category);
    } else {
        const std::string_view tabName = shown.tab;
        // The footers belong to the character on view, so they are looked up on the previewed one,
        // not the equipped one.
        const ::Player* p = Previewed();
        for (const ItemCategory& c : ItemCategory::All()) {
            const Slots slots = SlotsOf(c.kind);
            // Compares tab names rather than kinds, so categories whose rows carry the same name
            // are marked and opened together.
            const bool open = tabName == c.tab;
            SetChildActive(slots.tab, open);
            // The character's footers follow the tabs; the ball's belongs to its list and goes with it.
            if (open || c.holder != ItemCategory::Holder::Shop) SetActive(FooterOf(c.kind, p), open);
            // The kit bar shows with the kit, on none of its lists yet.
            if (slots.barTab) {
                SetActive(*slots.barTab, shown.kit);
                SetChildActive(*slots.barTab, false);
            }
        }
    }
    for (const ItemCategory& c : ItemCategory::All())
        if (Ref<SceneObject>* tab = SlotsOf(c.kind).barTab) SetParentActive(*tab, shown.kit);
    // A top tab of the kit opens the bar only; every other tab opens its own list.
    const bool opensList = row == TabRow::Bar || !shown.kit;
    // Visits every list so that the one open before is closed. After a top tab of the kit, none is
    // left open.
    for (const ItemCategory& c : ItemCategory::All())
        SetActive(SlotsOf(c.kind).list, opensList && c.kind == category);
    if (opensList) HideBuyButtons();
}

// Keeps the saved item on only if it is also the one last previewed. With 2 saved and 5 previewed
// but not bought, the ids differ, so item 0 goes on and the saved key is not touched.
void Character_BallCustomization::Restore(const ItemCategory& c, ::Player* p) {
    const int stored = Prefs::GetInt(c.wornKey);
    if (stored != TempIdOf(c.kind)) {
        Wear(c.kind, 0, p);
        return;
    }
    Prefs::SetInt(c.wornKey, stored);
    if (c.kind == Category::Shirt) Debug::Log("shirt no" + std::to_string(stored));
    // The range is taken from the looks of `p`, since characters may have lists of different
    // length: a stored 4 on a character with 3 shirts puts on shirt 0.
    Wear(c.kind, StoredInside(c.wornKey, StockOf(c.kind, p).looks), p);
}

void Character_BallCustomization::OnBack() {
    // Character: the one last previewed if it is owned, else character 0.
    const int previewed = tempPlayerId();
    // With character 3 on view but not owned, 0 is stored; once it is owned, 3 is stored.
    Prefs::SetInt(GameConstant::PlayerNo, Owns(Category::Character, previewed) ? previewed : 0);
    // Then what every character shares, then the kit of the one previewed.
    for (const ItemCategory& c : ItemCategory::All())
        if (!c.kit && c.kind != Category::Character) Restore(c, nullptr);
    ::Player* p = Previewed();
    // By now the character and the shared items are settled; without a previewed character only
    // the kit is skipped.
    if (!p) {
        Debug::LogWarning("Kit screen: previewed character " + std::to_string(tempPlayerId()) +
                          " is not in the list");
        return;
    }
    for (const ItemCategory& c : ItemCategory::All())
        if (c.kit) Restore(c, p);
}

void Character_BallCustomization::OnNext() {
    // Leaving forward settles the choices just as going back does, so unowned previews are taken
    // off before the next panel opens.
    OnBack();
    SetActive(ModeSelection, true);
    SetActive(Customization, false);
    ShowCharacters(false);
    Click();
}
