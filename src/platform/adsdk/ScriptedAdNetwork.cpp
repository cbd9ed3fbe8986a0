/*
 * Gives predetermined answers to loads and shows and logs each request for later queries. Each
 * format has its own scripted answer: fill and no fill are given within the request itself, while
 * a held load waits in _held until Release answers it. No clock or random draw is involved, so the
 * outcome depends only on the script and the order of calls.
 */
#include "platform/adsdk/ScriptedAdNetwork.h"

#include <algorithm>

ScriptedAdNetwork::ScriptedAdNetwork(Engine& engine) : AdNetwork(engine) {}

// A format without a scripted answer is filled.
ScriptedAdNetwork::Answer ScriptedAdNetwork::AnswerFor(AdFormat format) const {
    auto it = _answers.find(format);
    return it == _answers.end() ? Answer::Fill : it->second;
}

void ScriptedAdNetwork::OnInitialize() {
    _startRequested = true;
    if (autoStart) Start();
}

void ScriptedAdNetwork::OnLoad(const PendingLoad& load) {
    const AdFormat format = load.kind;
    _loads.push_back({format, load.unitId, load.orientation});
    switch (AnswerFor(format)) {
        case Answer::Fill:
            AnswerLoad(load.id, true, "");
            break;
        case Answer::NoFill:
            AnswerLoad(load.id, false, "No fill.");
            break;
        case Answer::Hold:
            _held.push_back({format, load.id, {}});
            break;
    }
}

// A banner request enters both logs: _loads feeds the per-format queries, _bannerLoads also keeps
// size and position.
void ScriptedAdNetwork::OnBannerLoad(BannerView& view) {
    _loads.push_back({AdFormat::Banner, view.unitId(), ScreenOrientation::Unknown});
    _bannerLoads.push_back({view.unitId(), view.size(), view.position()});
    switch (AnswerFor(AdFormat::Banner)) {
        case Answer::Fill:
            AnswerBannerLoad(view, true, "");
            break;
        case Answer::NoFill:
            AnswerBannerLoad(view, false, "No fill.");
            break;
        case Answer::Hold:
            // The id is unused for banners; Release finds the view through the weak pointer.
            _held.push_back({AdFormat::Banner, 0, view.weak_from_this()});
            break;
    }
}

// Answers the oldest held load of the format: with interstitial 7, rewarded 8 and interstitial 9
// held, releasing an interstitial answers 7. Returns false if none is held.
bool ScriptedAdNetwork::Release(AdFormat format, bool fill) {
    auto it = std::find_if(_held.begin(), _held.end(), [&](const Held& h) { return h.format == format; });
    if (it == _held.end()) return false;
    // Copied and erased before answering, so a load requested during the answer can be added to
    // _held without disturbing this entry.
    Held held = *it;
    _held.erase(it);
    if (format == AdFormat::Banner) {
        // If the view is gone nothing is answered, yet the entry is used up and the result is
        // still true.
        if (auto view = held.banner.lock()) AnswerBannerLoad(*view, fill, fill ? "" : "No fill.");
    } else {
        AnswerLoad(held.loadId, fill, fill ? "" : "No fill.");
    }
    return true;
}

size_t ScriptedAdNetwork::heldCount(AdFormat format) const {
    return static_cast<size_t>(
        std::count_if(_held.begin(), _held.end(), [&](const Held& h) { return h.format == format; }));
}

void ScriptedAdNetwork::OnShow(FullScreenAd& ad) {
    // Logged before the outcome is chosen, so failed shows are included.
    _shows.push_back(ad.kind());
    auto it = _showAnswers.find(ad.kind());
    if (it != _showAnswers.end() && it->second == ShowAnswer::Fail) {
        FailToOpen(ad, "Scripted show failure.");
        return;
    }
    OpenFullScreen(ad, AdValue{1500, "USD"});
}

std::vector<std::string> ScriptedAdNetwork::loadedUnits(AdFormat format) const {
    std::vector<std::string> out;
    for (const auto& l : _loads)
        if (l.format == format) out.push_back(l.unitId);
    return out;
}

// Counts requests, including those held or left unfilled.
size_t ScriptedAdNetwork::loadCount(AdFormat format) const {
    return loadedUnits(format).size();
}
