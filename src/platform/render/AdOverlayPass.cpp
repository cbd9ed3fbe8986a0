#include "platform/render/AdOverlayPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/adsdk/AdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/render/UiPainter.h"

namespace {
using FullScreen = AdNetwork::FullScreenOnScreen;

// Packs a rectangle as x, y, width, height, so below r.z is a width and r.w a height, not a depth
// and a weight.
glm::vec4 ToRect(const AdRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// The ad's body text, which its status and its button take as their base.
UiPainter::TextStyle BodyText() {
    UiPainter::TextStyle body;
    body.fontSize = 24;
    body.color = {0.35f, 0.4f, 0.5f, 1.f};
    return body;
}

// A test creative: a light card with an "Ad" badge and its size.
void DrawBanner(UiPainter& painter, const AdNetwork::BannerOnScreen& banner) {
    const glm::vec4 r = ToRect(banner.rect);
    UiPainter::Box box;
    box.rect = r;
    box.color = {0.98f, 0.98f, 1.f, 1.f};
    box.bottomColor = {0.88f, 0.9f, 0.96f, 1.f};
    box.borderWidth = 1.5f;
    box.borderColor = {0.55f, 0.6f, 0.7f, 1.f};
    painter.DrawBox(box);
    UiPainter::Box badge;
    badge.rect = {r.x + 6.f, r.y + 6.f, 26.f, 16.f};
    badge.color = {0.98f, 0.75f, 0.2f, 1.f};
    badge.radius = 3.f;
    painter.DrawBox(badge);
    UiPainter::TextStyle small;
    small.fontSize = 11;
    small.bold = true;
    small.color = {0.2f, 0.15f, 0.05f, 1.f};
    small.wrap = false;
    painter.DrawText("Ad", badge.rect, small);
    UiPainter::TextStyle label;
    label.fontSize = std::clamp(int(r.w * 0.32f), 10, 22);
    label.bold = true;
    label.color = {0.2f, 0.25f, 0.35f, 1.f};
    label.wrap = false;
    painter.DrawText("Test Ad  " + std::to_string(int(r.z)) + "x" + std::to_string(int(r.w)), r, label);
    if (!banner.personalised) {
        UiPainter::TextStyle note = small;
        note.bold = false;
        painter.DrawText("non-personalised", {r.x + r.z - 110.f, r.y + r.w - 16.f, 106.f, 14.f}, note);
    }
}

// The veil over the game and the card with the ad's kind.
void DrawCard(UiPainter& painter, const FullScreen& full) {
    UiPainter::Box veil;
    veil.rect = {0.f, 0.f, 540.f, 960.f};
    veil.color = {0.09f, 0.11f, 0.2f, 1.f};
    veil.bottomColor = {0.2f, 0.12f, 0.3f, 1.f};
    painter.DrawBox(veil);
    UiPainter::Box card;
    card.rect = {50.f, 260.f, 440.f, 420.f};
    card.color = {1.f, 1.f, 1.f, 1.f};
    card.bottomColor = {0.92f, 0.93f, 0.98f, 1.f};
    card.radius = 24.f;
    painter.DrawBox(card);
    UiPainter::TextStyle title;
    title.fontSize = 40;
    title.bold = true;
    title.color = {0.15f, 0.2f, 0.35f, 1.f};
    painter.DrawText("Test Ad", {50.f, 300.f, 440.f, 60.f}, title);
    const UiPainter::TextStyle body = BodyText();
    painter.DrawText(AdFormats::Of(full.kind).title, {50.f, 370.f, 440.f, 40.f}, body);
    if (!full.personalised) painter.DrawText("non-personalised", {50.f, 420.f, 440.f, 40.f}, body);
}

// The seconds left, the reward, or that the ad may be closed.
void DrawStatus(UiPainter& painter, const FullScreen& full) {
    const int secondsLeft = int(std::ceil(std::max(0.0, full.timeLeft)));
    std::string status;
    if (AdFormats::Of(full.kind).rewarded)
        status = full.rewardEarned ? "Reward earned!" : "Reward in " + std::to_string(secondsLeft) + " s";
    else if (!full.closeAvailable)
        status = "Closes in " + std::to_string(secondsLeft) + " s";
    else
        status = "Tap X to close";
    // The status is a line of text, not a control: only the call to action and the X take a press.
    UiPainter::TextStyle statusText = BodyText();
    statusText.bold = true;
    statusText.color =
        full.rewardEarned ? glm::vec4(0.1f, 0.55f, 0.28f, 1.f) : glm::vec4(0.35f, 0.4f, 0.5f, 1.f);
    statusText.wrap = false;
    painter.DrawText(status, {50.f, 520.f, 440.f, 48.f}, statusText);
}

// The ad's own button: a press here is a click on the ad.
void DrawCallToAction(UiPainter& painter, const FullScreen& full) {
    UiPainter::Box cta;
    cta.rect = ToRect(full.callToActionRect);
    cta.color = {0.25f, 0.45f, 0.95f, 1.f};
    cta.bottomColor = {0.18f, 0.35f, 0.82f, 1.f};
    cta.radius = 12.f;
    painter.DrawBox(cta);
    UiPainter::TextStyle pillText = BodyText();
    pillText.bold = true;
    pillText.color = glm::vec4(1.f);
    pillText.wrap = false;
    painter.DrawText("LEARN MORE", cta.rect, pillText);
}

// The X, once the ad offers it: the ad's focused control (Escape, Enter or a controller's A or
// B press it).
void DrawClose(UiPainter& painter, const FullScreen& full) {
    UiPainter::Box ring;
    const glm::vec4 xr = ToRect(full.closeRect);
    ring.rect = {xr.x - 5.f, xr.y - 5.f, xr.z + 10.f, xr.w + 10.f};
    ring.color = glm::vec4(0.f);
    ring.radius = ring.rect.z * 0.5f;
    ring.borderWidth = 3.f;
    ring.borderColor = {1.f, 0.8f, 0.2f, 1.f};
    painter.DrawBox(ring);
    UiPainter::Box close;
    close.rect = ToRect(full.closeRect);
    close.color = {0.f, 0.f, 0.f, 0.55f};
    close.radius = close.rect.z * 0.5f;
    close.borderWidth = 2.f;
    close.borderColor = {1.f, 1.f, 1.f, 0.9f};
    painter.DrawBox(close);
    UiPainter::TextStyle x = BodyText();
    x.bold = true;
    x.color = glm::vec4(1.f);
    x.wrap = false;
    x.fontSize = 26;
    painter.DrawText("X", close.rect, x);
}
}  // namespace

void AdOverlayPass::Draw(Engine& engine, UiPainter& painter) {
    AdNetwork* network = engine.Service<AdNetwork>();
    if (!network) return;
    for (const AdNetwork::BannerOnScreen& banner : network->visibleBanners()) DrawBanner(painter, banner);
    const auto full = network->fullScreen();
    if (!full) return;
    DrawCard(painter, *full);
    DrawStatus(painter, *full);
    DrawCallToAction(painter, *full);
    if (full->closeAvailable) DrawClose(painter, *full);
}
