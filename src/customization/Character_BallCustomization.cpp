#include "customization/Character_BallCustomization.h"

#include <algorithm>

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

template <class A, class B>
int Shorter(const std::vector<A>& a, const std::vector<B>& b) {
    return std::min(Count(a), Count(b));
}

bool Inside(int id, int count) {
    return id >= 0 && id < count;
}

// The badge a price label sits on, shown and hidden with its buy button.
void ShowBadge(const Ref<Text>& label, bool shown) {
    if (Text* t = label.Get())
        if (SceneObject* badge = t->gameObject().parent()) badge->SetActive(shown);
}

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
    if (material && Inside(id, Count(list))) material->mainTexture = list[static_cast<size_t>(id)];
}

void ShowOnly(const std::vector<Ref<SceneObject>>& models, int id) {
    for (const Ref<SceneObject>& m : models) SetActive(m, false);
    if (Inside(id, Count(models))) SetActive(models[static_cast<size_t>(id)], true);
}

// The stored id if it lies inside the list, else 0 with a warning (a save from a bigger catalogue).
int StoredInside(const std::string& key, int count) {
    const int stored = Prefs::GetInt(key);
    if (Inside(stored, count)) return stored;
    Debug::LogWarning("Kit screen: stored " + key + " " + std::to_string(stored) + " is outside its " +
                      std::to_string(count) + " items; showing item 0");
    return 0;
}

const std::string& OwnedStem(Character_BallCustomization::Category c) {
    using C = Character_BallCustomization::Category;
    switch (c) {
        case C::Character:
            return GameConstant::PlayerNo;
        case C::Shirt:
            return GameConstant::ShirtNoAd;
        case C::Short:
            return GameConstant::ShortNoAd;
        case C::Shoe:
            return GameConstant::ShoeNoAd;
        case C::Ball:
            break;
    }
    return GameConstant::BallNo;
}
}  // namespace

// What differs between the five categories.
struct Character_BallCustomization::Row {
    const std::string& equippedKey;
    int32_t& tempId;
    Ref<SceneObject>& buyButton;
    Ref<Text>& priceLabel;
    const char* shortLog;
};

Character_BallCustomization::Row Character_BallCustomization::RowOf(Category c) {
    switch (c) {
        case Category::Character:
            return {GameConstant::PlayerNo, TempPlayerId, Player_Buy, Player_Price,
                    "Not Dailogue Pax Here/nNot Enough Coins"};
        case Category::Shirt:
            return {GameConstant::ShirtNo, TempShirtSkinId, Player_Shirt_Buy, Player_Skin_Price,
                    "No Dailogue Pax Here/nNot Enough Coins"};
        case Category::Short:
            return {GameConstant::ShortNo, TempShortSkinId, Player_Short_Buy, Player_Short_Price,
                    "No Dailogue Pax Here         Not Enough Coins"};
        case Category::Shoe:
            return {GameConstant::ShoeNo, TempShoeSkinId, Player_Shoe_Buy, Player_Shoe_Price,
                    "Not Dailogue Pax Here/nNot Enough Coins"};
        case Category::Ball:
            break;
    }
    return {GameConstant::BallNo, TempBallSkinId, Ball_SKin_Buy, Ball_Skin_Price,
            "Not Dailogue Pax Here/nNot Enough Coins"};
}

void Character_BallCustomization::Click() {
    if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
}

::Player* Character_BallCustomization::Equipped() const {
    const int stored = Prefs::GetInt(GameConstant::PlayerNo);
    if (Inside(stored, Count(Players))) return const_cast<::Player*>(&Players[static_cast<size_t>(stored)]);
    Debug::LogWarning("Kit screen: stored PlayerNo " + std::to_string(stored) + " is not one of the " +
                      std::to_string(Players.size()) + " characters");
    return nullptr;
}

::Player* Character_BallCustomization::Previewed() const {
    if (!Inside(TempPlayerId, Count(Players))) return nullptr;
    return const_cast<::Player*>(&Players[static_cast<size_t>(TempPlayerId)]);
}

int Character_BallCustomization::CountOf(Category c) const {
    switch (c) {
        case Category::Character:
            return Count(Players);
        case Category::Ball:
            return Shorter(BasketBall.BallTex, BasketBall.Ball_Skin_Price);
        default:
            break;
    }
    const ::Player* p = Equipped();
    if (!p) return 0;
    if (c == Category::Shirt) return Shorter(p->ShirtTex, p->Shirt_Price);
    if (c == Category::Short) return Shorter(p->ShortTex, p->Short_Price);
    return Shorter(p->Shoe, p->Shoe_Price);
}

int32_t Character_BallCustomization::PriceOf(Category c, int id) const {
    if (!Inside(id, CountOf(c))) return -1;
    const size_t i = static_cast<size_t>(id);
    switch (c) {
        case Category::Character:
            return Players[i].Player_Price;
        case Category::Shirt:
            return Equipped()->Shirt_Price[i];
        case Category::Short:
            return Equipped()->Short_Price[i];
        case Category::Shoe:
            return Equipped()->Shoe_Price[i];
        case Category::Ball:
            break;
    }
    return BasketBall.Ball_Skin_Price[i];
}

bool Character_BallCustomization::Owns(Category c, int id) {
    return Prefs::GetInt(OwnedStem(c) + std::to_string(id)) == 1;
}

void Character_BallCustomization::Start() {
    for (Category c : {Category::Ball, Category::Character, Category::Shirt, Category::Short, Category::Shoe})
        Prefs::SetInt(OwnedStem(c) + "0", 1);
    // The previews start on what is equipped, so a Next or Back that touches no category keeps
    // the player's choices instead of falling back to item 0.
    for (Category c :
         {Category::Character, Category::Shirt, Category::Short, Category::Shoe, Category::Ball}) {
        Row row = RowOf(c);
        const int stored = Prefs::GetInt(row.equippedKey);
        if (Inside(stored, CountOf(c)) && Owns(c, stored)) row.tempId = stored;
    }
}

void Character_BallCustomization::Preview(Category c, int id) {
    switch (c) {
        case Category::Character: {
            std::vector<Ref<SceneObject>> models;
            for (const ::Player& p : Players) models.push_back(p.Character);
            ShowOnly(models, id);
            return;
        }
        case Category::Shirt:
            if (::Player* p = Equipped()) SetTexture(p->Shirt, p->ShirtTex, id);
            return;
        case Category::Short:
            if (::Player* p = Equipped()) SetTexture(p->Short, p->ShortTex, id);
            return;
        case Category::Shoe:
            if (::Player* p = Equipped()) ShowOnly(p->Shoe, id);
            return;
        case Category::Ball:
            SetTexture(BasketBall.BallMat, BasketBall.BallTex, id);
            return;
    }
}

void Character_BallCustomization::Select(Category c, int id) {
    const int count = CountOf(c);
    if (!Inside(id, count)) {
        Debug::LogWarning("Kit screen: item " + std::to_string(id) + " is not one of the " +
                          std::to_string(count) + " on offer; ignored");
        return;
    }
    Click();
    Preview(c, id);
    Row row = RowOf(c);
    const bool owned = Owns(c, id);
    row.tempId = id;
    if (owned) {
        Prefs::SetInt(row.equippedKey, id);
        SetActive(row.buyButton, false);
        ShowBadge(row.priceLabel, false);
        SetActive(NextBtn, true);
    } else {
        SetActive(NextBtn, false);
        SetActive(row.buyButton, true);
        const int32_t price = PriceOf(c, id);
        if (Text* label = row.priceLabel.Get()) label->text = std::to_string(price);
        if (c == Category::Shirt) Debug::Log("Shirt Price Is:" + std::to_string(price));
        ShowBadge(row.priceLabel, true);
    }
}

void Character_BallCustomization::Buy(Category c) {
    Click();
    Row row = RowOf(c);
    const int id = row.tempId;
    const int32_t price = PriceOf(c, id);
    if (price < 0) {
        Debug::LogWarning("Kit screen: item " + std::to_string(id) + " is not on offer; nothing bought");
        return;
    }
    const int32_t cash = GameConfiguration::GetIntegerPrefsValue(GameConfiguration::gameCashKey);
    if (cash < price) {
        SetActive(NextBtn, false);
        if (c == Category::Character) TempPlayerId = 0;
        if (NotEnoughDailogue) {
            SetActive(NotEnoughDailogue, true);
            ShowCharacters(false);
        }
        Debug::Log(row.shortLog);
        return;
    }
    const std::string flag = OwnedStem(c) + std::to_string(id);
    if (c == Category::Character || c == Category::Ball) {
        Prefs::SetInt(flag, 1);
        Prefs::SetInt(row.equippedKey, id);
    } else {
        Prefs::SetInt(row.equippedKey, id);
        Prefs::SetInt(flag, 1);
    }
    SetActive(row.buyButton, false);
    ShowBadge(row.priceLabel, false);
    SetActive(NextBtn, true);
    // Same frame as the flag: the store commits both together at the end of it.
    GameConfiguration::SetIntegerPrefsValue(GameConfiguration::gameCashKey, cash - PriceOf(c, id));
}

void Character_BallCustomization::SlectPlayer(int PLayerId) {
    Select(Category::Character, PLayerId);
}
void Character_BallCustomization::SlectPlayer_Shirt(int ShirtId) {
    Select(Category::Shirt, ShirtId);
}
void Character_BallCustomization::SlectPlayer_Short(int ShortId) {
    Select(Category::Short, ShortId);
}
void Character_BallCustomization::SlectPlayer_Shoe(int ShoeId) {
    Select(Category::Shoe, ShoeId);
}
void Character_BallCustomization::SlectBall(int BallId) {
    Select(Category::Ball, BallId);
}
void Character_BallCustomization::BuyPlayer() {
    Buy(Category::Character);
}
void Character_BallCustomization::BuyPlayer_Shirt() {
    Buy(Category::Shirt);
}
void Character_BallCustomization::BuyPlayer_Short() {
    Buy(Category::Short);
}
void Character_BallCustomization::BuyPlayer_Shoe() {
    Buy(Category::Shoe);
}
void Character_BallCustomization::BuyBall() {
    Buy(Category::Ball);
}

void Character_BallCustomization::HideBuyButtons() {
    for (Category c :
         {Category::Character, Category::Shirt, Category::Short, Category::Shoe, Category::Ball}) {
        Row row = RowOf(c);
        SetActive(row.buyButton, false);
        ShowBadge(row.priceLabel, false);
    }
}

void Character_BallCustomization::Player_Enable() {
    Click();
    SetChildActive(player, true);
    SetChildActive(Kit, false);
    SetChildActive(Ball, false);
    if (::Player* p = Previewed()) {
        SetActive(p->Player_Footer, true);
        SetActive(p->Player_Skin_Footer, false);
    }
    SetParentActive(Shirt, false);
    for (auto* o : {&Shirt, &Short, &Shoe}) SetActive(*o, false);
    for (auto* o : {&Shirt, &Short, &Shoe}) SetChildActive(*o, false);
    SetActive(Player_Btn, true);
    for (auto* o : {&Shirt_Btn, &Short_Btn, &Shoe_Btn, &ball_Btn}) SetActive(*o, false);
    HideBuyButtons();
}

void Character_BallCustomization::Kit_Enable() {
    Click();
    SetChildActive(player, false);
    SetChildActive(Kit, true);
    SetChildActive(Ball, false);
    if (::Player* p = Previewed()) {
        SetActive(p->Player_Footer, false);
        SetActive(p->Player_Skin_Footer, true);
    }
    SetParentActive(Shirt, true);
    for (auto* o : {&Shirt, &Short, &Shoe}) SetActive(*o, true);
    for (auto* o : {&Shirt, &Short, &Shoe}) SetChildActive(*o, false);
    for (auto* o : {&Player_Btn, &Shirt_Btn, &Short_Btn, &Shoe_Btn, &ball_Btn}) SetActive(*o, false);
}

void Character_BallCustomization::Ball_Enable() {
    Click();
    SetChildActive(player, false);
    SetChildActive(Kit, false);
    SetChildActive(Ball, true);
    if (::Player* p = Previewed()) {
        SetActive(p->Player_Footer, false);
        SetActive(p->Player_Skin_Footer, false);
    }
    SetActive(BasketBall.Ball_Footer, true);
    SetParentActive(Shirt, false);
    for (auto* o : {&Shirt, &Short, &Shoe}) SetActive(*o, false);
    for (auto* o : {&Shirt, &Short, &Shoe}) SetChildActive(*o, false);
    for (auto* o : {&Player_Btn, &Shirt_Btn, &Short_Btn, &Shoe_Btn}) SetActive(*o, false);
    SetActive(ball_Btn, true);
    HideBuyButtons();
}

void Character_BallCustomization::ShirtsEnable() {
    Click();
    SetParentActive(Shirt, true);
    SetChildActive(Shirt, true);
    SetChildActive(Short, false);
    SetChildActive(Shoe, false);
    for (auto* o : {&Player_Btn, &Short_Btn, &Shoe_Btn, &ball_Btn}) SetActive(*o, false);
    SetActive(Shirt_Btn, true);
    HideBuyButtons();
}

void Character_BallCustomization::ShortsEnable() {
    Click();
    SetParentActive(Shirt, true);
    SetChildActive(Shirt, false);
    SetChildActive(Short, true);
    SetChildActive(Shoe, false);
    for (auto* o : {&Player_Btn, &Shirt_Btn, &Shoe_Btn, &ball_Btn}) SetActive(*o, false);
    SetActive(Short_Btn, true);
    HideBuyButtons();
}

void Character_BallCustomization::ShoesEnable() {
    Click();
    SetParentActive(Shirt, true);
    SetChildActive(Shirt, false);
    SetChildActive(Short, false);
    SetChildActive(Shoe, true);
    for (auto* o : {&Player_Btn, &Shirt_Btn, &Short_Btn, &ball_Btn}) SetActive(*o, false);
    SetActive(Shoe_Btn, true);
    HideBuyButtons();
}

void Character_BallCustomization::OnBack() {
    // Character: the one last previewed if it is owned, else character 0.
    Prefs::SetInt(GameConstant::PlayerNo, Owns(Category::Character, TempPlayerId) ? TempPlayerId : 0);

    const int ballCount = Count(BasketBall.BallTex);
    const int ball = Prefs::GetInt(GameConstant::BallNo);
    if (ball == TempBallSkinId) {
        Prefs::SetInt(GameConstant::BallNo, ball);
        SetTexture(BasketBall.BallMat, BasketBall.BallTex, StoredInside(GameConstant::BallNo, ballCount));
    } else {
        SetTexture(BasketBall.BallMat, BasketBall.BallTex, 0);
    }

    ::Player* p = Previewed();
    if (!p) {
        Debug::LogWarning("Kit screen: previewed character " + std::to_string(TempPlayerId) +
                          " is not in the list");
        return;
    }
    const int shirt = Prefs::GetInt(GameConstant::ShirtNo);
    if (shirt == TempShirtSkinId) {
        Prefs::SetInt(GameConstant::ShirtNo, shirt);
        Debug::Log("shirt no" + std::to_string(shirt));
        SetTexture(p->Shirt, p->ShirtTex, StoredInside(GameConstant::ShirtNo, Count(p->ShirtTex)));
    } else {
        SetTexture(p->Shirt, p->ShirtTex, 0);
    }
    const int shorts = Prefs::GetInt(GameConstant::ShortNo);
    if (shorts == TempShortSkinId) {
        Prefs::SetInt(GameConstant::ShortNo, shorts);
        SetTexture(p->Short, p->ShortTex, StoredInside(GameConstant::ShortNo, Count(p->ShortTex)));
    } else {
        SetTexture(p->Short, p->ShortTex, 0);
    }
    for (const Ref<SceneObject>& m : p->Shoe) SetActive(m, false);
    const int shoe = Prefs::GetInt(GameConstant::ShoeNo);
    if (shoe == TempShoeSkinId) {
        Prefs::SetInt(GameConstant::ShoeNo, shoe);
        ShowOnly(p->Shoe, StoredInside(GameConstant::ShoeNo, Count(p->Shoe)));
    } else {
        ShowOnly(p->Shoe, 0);
    }
}

void Character_BallCustomization::OnNext() {
    OnBack();
    SetActive(ModeSelection, true);
    SetActive(Customization, false);
    ShowCharacters(false);
    Click();
}
