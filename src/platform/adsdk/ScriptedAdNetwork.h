#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/adsdk/AdNetwork.h"

// A network for tests, which decide each answer. Every request is recorded. By default the SDK
// starts when asked, loads fill and shows open; a test changes that per format, holds answers
// back to give them later, and closes or rewards the ad on screen itself. Answers, as with any
// network, are delivered on the main loop at the start of the next frame.
class ScriptedAdNetwork : public AdNetwork {
public:
    enum class Answer { Fill, NoFill, Hold };
    enum class ShowAnswer { Open, Fail };

    struct LoadRecord {
        AdFormat format;
        std::string unitId;
        ScreenOrientation orientation;  // app-open loads only
    };
    struct BannerRecord {
        std::string unitId;
        AdSize size;
        AdPosition position;
    };

    explicit ScriptedAdNetwork(Engine& engine);

    // Start-up: with autoStart (the default) the SDK reports ready as soon as it is asked.
    bool autoStart = true;
    void Start() { CompleteInitialization("scripted"); }
    [[nodiscard]] bool startRequested() const { return _startRequested; }

    void SetAnswer(AdFormat format, Answer answer) { _answers[format] = answer; }
    void SetShowAnswer(AdFormat kind, ShowAnswer answer) { _showAnswers[kind] = answer; }

    // Answers the oldest held load of the format; false when none is held.
    bool Release(AdFormat format, bool fill);
    [[nodiscard]] size_t heldCount(AdFormat format) const;

    // The ad on screen: report the reward (rewarded only), close it.
    void EarnReward() { GrantReward(Reward{"coins", 10.0}); }
    void Close() { CloseFullScreen(); }
    [[nodiscard]] bool adOnScreen() const { return static_cast<bool>(showing()); }

    [[nodiscard]] const std::vector<LoadRecord>& loads() const { return _loads; }
    [[nodiscard]] std::vector<std::string> loadedUnits(AdFormat format) const;
    [[nodiscard]] size_t loadCount(AdFormat format) const;
    [[nodiscard]] const std::vector<BannerRecord>& bannerLoads() const { return _bannerLoads; }
    [[nodiscard]] const std::vector<AdFormat>& shows() const { return _shows; }

protected:
    void OnInitialize() override;
    void OnLoad(const PendingLoad& load) override;
    void OnBannerLoad(BannerView& view) override;
    void OnShow(FullScreenAd& ad) override;

private:
    struct Held {
        AdFormat format;
        uint64_t loadId = 0;               // full-screen loads
        std::weak_ptr<BannerView> banner;  // banner loads
    };
    [[nodiscard]] Answer AnswerFor(AdFormat format) const;

    bool _startRequested = false;
    std::map<AdFormat, Answer> _answers;
    std::map<AdFormat, ShowAnswer> _showAnswers;
    std::vector<Held> _held;
    std::vector<LoadRecord> _loads;
    std::vector<BannerRecord> _bannerLoads;
    std::vector<AdFormat> _shows;
};
