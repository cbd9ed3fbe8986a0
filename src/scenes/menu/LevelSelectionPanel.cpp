#include "scenes/menu/LevelSelectionPanel.h"

#include <algorithm>
#include <string>

#include "gameplay/RoundStars.h"
#include "menu/CanvasMainMenu.h"
#include "menu/CourtChoice.h"
#include "menu/LevelSelection.h"
#include "menu/SwipeLevelCards.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/LevelContent.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

namespace {
// Card i (0-based): its number, the stars earned on level i and the level's goal.
Button& LevelCard(SceneObject& strip, int i, LevelSelection& levels, const LevelContent::Level& level) {
    const float w = MainMenuScene::kCardWidth;
    const float centre = 270.f + i * MainMenuScene::kCardSpacing;
    Button& card = UiKit::MakeButton(strip, "LevelCard" + std::to_string(i + 1), {centre - w / 2, 10, w, 300},
                                     "", i % 2 == 0 ? Palette::Orange : Palette::Blue);
    UiKit::OnClick(
        card,
        [l = Ref<LevelSelection>(levels), i] {
            if (l) l->PressLevel(i);
        },
        UiKit::ClickSound::ByHandler);
    UiKit::Label(card.gameObject(), "LevelWord", {0, 22, w, 40}, "LEVEL", 28, Palette::White, UiKit::Bold);
    UiKit::Label(card.gameObject(), "LevelNumber", {0, 62, w, 110}, std::to_string(i + 1), 96, Palette::White,
                 UiKit::Bold);
    const int stars = RoundStars::Stored(i);
    for (int k = 0; k < 3; ++k)
        UiKit::Icon(card.gameObject(), "Star" + std::to_string(k + 1), {w / 2 - 66 + k * 44, 180, 44, 44},
                    k < stars ? IconArt::kStar : IconArt::kStarEmpty);
    UiKit::Label(card.gameObject(), "LevelGoal", {0, 234, w, 40},
                 "SCORE " + std::to_string(level.target) + " OF " + std::to_string(level.balls), 20,
                 Palette::White, UiKit::Bold);
    const float scale = i == 0 ? 1.f : SwipeLevelCards::kOtherCardScale;
    card.transform().localScale = {scale, scale, 0.f};
    return card;
}
}  // namespace

LevelSelectionPanel LevelSelectionPanel::Build(SceneObject& canvas, CanvasMainMenu& menu,
                                               LevelSelection& levels, const LevelContent& levelContent) {
    LevelSelectionPanel made;
    SceneObject& panel = UiKit::Fill(canvas, "LevelSelection");
    UiKit::Paint(panel, Palette::Night);
    made.panel = &panel;
    UiKit::Label(panel, "LevelSelectionTitle", {0, 150, 540, 60}, "SELECT LEVEL", 40, Palette::Gold,
                 UiKit::Bold);
    UiKit::Label(panel, "LevelSelectionHint", {0, 200, 540, 36}, "Swipe to choose, tap to play", 22,
                 Palette::PaleBlue);
    // The court the cards lead to, as chosen on the mode selection.
    SceneObject& court = UiKit::Box(panel, "LevelCourt", {120, 242, 300, 44});
    UiKit::Paint(court, Palette::Shade, false);
    auto& choice = panel.AddComponent<CourtChoice>();
    const CourtChoice::Row& first = CourtChoice::Of(CourtChoice::Free());
    Image& picture = UiKit::Icon(court, "LevelCourtPicture", {8, 4, 36, 36}, first.button.picture);
    choice.courtPicture = &picture;
    for (size_t i = 0; i < CourtChoice::kCourts.size(); ++i)
        choice.pictures[i] =
            &CourtChoice::kCourts[i] == &first
                ? picture.sprite
                : Sprite::Generated("LevelCourtPicture", CourtChoice::kCourts[i].button.picture);
    choice.courtName = &UiKit::Label(court, "LevelCourtName", {48, 0, 246, 44},
                                     std::string(first.names.title), 22, Palette::Gold, UiKit::Bold);

    // The strip: a viewport as wide as the screen, content wide enough for card i to sit in the
    // middle of the viewport at scroll value i / (n - 1).
    SceneObject& viewport = UiKit::Box(panel, "LevelStrip", {0, 300, 540, 320});
    viewport.AddComponent<RectMask2D>();
    UiKit::Paint(viewport, Palette::Clear);
    auto& scroll = viewport.AddComponent<ScrollRect>();
    // One card per level of the content.
    const int n = static_cast<int>(levelContent.levels.size());
    SceneObject& content = UiKit::Box(viewport, "LevelCards",
                                      {0, 0, 540 + std::max(n - 1, 0) * MainMenuScene::kCardSpacing, 320});
    scroll.content = &RectTransform::Of(content);
    for (int i = 0; i < n; ++i)
        made.cards.emplace_back(LevelCard(content, i, levels, levelContent.levels[static_cast<size_t>(i)]));

    // The scrollbar: the track is painted on a child, so a press on the bar (which draws a
    // pressed control a little smaller) never shrinks the track under the thumb; the thumb slides
    // in an area inset in the track, spanned between its anchors with no width of its own on top,
    // and is painted flat (no control's face and drop shadow), so it stays inside the track at
    // either end.
    SceneObject& barObject = UiKit::Box(panel, "LevelScrollbar", {70, 650, 400, 22});
    auto& bar = barObject.AddComponent<Scrollbar>();
    SceneObject& track = UiKit::Box(barObject, "LevelScrollbarTrack", {0, 0, 400, 22});
    UiKit::Paint(track, Palette::Track, false);
    constexpr float kInset = LevelSelectionPanel::kThumbInset;
    SceneObject& area =
        UiKit::Box(track, "LevelScrollbarArea", {kInset, kInset, 400 - 2 * kInset, 22 - 2 * kInset});
    SceneObject& handle = UiKit::Box(area, "LevelScrollbarHandle", {0, 0, 0, 22 - 2 * kInset});
    UiKit::Paint(handle, Palette::Gold, false);
    bar.handleRect = &RectTransform::Of(handle);
    scroll.horizontalScrollbar = &bar;

    auto& swipe = content.AddComponent<SwipeLevelCards>();
    swipe.scrollbar = &barObject;

    Button& back = UiKit::MakeButton(panel, "LevelBackButton", {170, 720, 200, 72}, "BACK", Palette::Grey);
    UiKit::OnClick(
        back,
        [m = Ref<CanvasMainMenu>(menu)] {
            if (m) m->ClosePanel(*m->levelSelection);
        },
        UiKit::ClickSound::ByHandler);
    UiKit::WithIcon(back, IconArt::kHome, 56);
    made.back = back;
    panel.SetActive(false);
    return made;
}
