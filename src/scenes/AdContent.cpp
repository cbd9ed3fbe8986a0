/*
 * Turns the "ads" JSON section into settings and copies them onto the ads manager. Read begins
 * with a fully defaulted object and overwrites it key by key, passing the five ad formats to
 * ReadFormat and the network part to its own reader. The first bad value ends the reading with
 * nullopt, so a partly filled object is never returned. ApplyTo then hands the result to the
 * manager.
 */
#include "scenes/AdContent.h"

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "platform/adsdk/AdTypes.h"
#include "scenes/ContentReader.h"

namespace {
using R = ContentReader;

// Fills the list with four copies of the test unit, so a format keeps a non-empty list when "ids"
// is left out.
AdContent::Format Defaults(const std::string& testId) {
    AdContent::Format f;
    f.testId = testId;
    f.singleId = testId;
    f.ids.assign(4, testId);
    return f;
}

// Writes straight into f, so keys read before a failure have already changed it; Read discards the
// whole object in that case.
bool ReadFormat(const nlohmann::json& section, const std::string& where, AdContent::Format& f,
                std::string& error) {
    if (!R::RequireObject(section, where, error)) return false;
    for (const auto& [key, value] : section.items()) {
        const std::string at = where + "." + key;
        if (key == "on") {
            if (!R::RequireBool(value, at, f.on, error)) return false;
        } else if (key == "single") {
            if (!R::RequireBool(value, at, f.single, error)) return false;
        } else if (key == "testId") {
            if (!R::RequireText(value, at, f.testId, error)) return false;
        } else if (key == "singleId") {
            if (!R::RequireText(value, at, f.singleId, error)) return false;
        } else if (key == "ids") {
            // The length is checked before the vector is sized, so an oversized list is refused
            // without allocating for it.
            if (!R::RequireList(value, at, 1, AdContent::kMaxIds, "ad unit identifiers", error)) return false;
            std::vector<std::string> ids(value.size());
            for (size_t i = 0; i < value.size(); ++i)
                if (!R::RequireText(value[i], R::Item(at, i), ids[i], error)) return false;
            // Replaces the default list as a whole: two identifiers in the file leave two, not
            // six. A bad item returns earlier and leaves the old list in place.
            f.ids = std::move(ids);
        } else {
            // Refusing unknown keys makes a misspelt one visible instead of silently leaving its
            // default in force.
            error = at + ": unknown field (known: on, single, testId, singleId, ids)";
            return false;
        }
    }
    return true;
}
}  // namespace

// The big banner starts with the same test unit as the banner.
AdContent::AdContent()
    : banner(Defaults(AdTestUnits::kBanner)),
      bigBanner(Defaults(AdTestUnits::kBanner)),
      interstitial(Defaults(AdTestUnits::kInterstitial)),
      rewarded(Defaults(AdTestUnits::kRewarded)),
      appOpen(Defaults(AdTestUnits::kAppOpen)) {}

std::optional<AdContent> AdContent::Read(const nlohmann::json& document, std::string& error) {
    AdContent c;
    // A document that is not an object counts as having no section, so it gives the defaults and
    // leaves error untouched.
    if (!document.is_object() || !document.contains("ads")) return c;
    const nlohmann::json& ads = document.at("ads");
    if (!R::RequireObject(ads, "ads", error)) return std::nullopt;
    for (const auto& [key, value] : ads.items()) {
        // This path prefixes the messages, growing to "ads.banner.on" inside ReadFormat.
        const std::string at = "ads." + key;
        bool ok = true;
        if (key == "test")
            ok = R::RequireBool(value, at, c.test, error);
        else if (key == "banner")
            ok = ReadFormat(value, at, c.banner, error);
        else if (key == "bigBanner")
            ok = ReadFormat(value, at, c.bigBanner, error);
        else if (key == "interstitial")
            ok = ReadFormat(value, at, c.interstitial, error);
        else if (key == "rewarded")
            ok = ReadFormat(value, at, c.rewarded, error);
        else if (key == "appOpen")
            ok = ReadFormat(value, at, c.appOpen, error);
        else if (key == "network")
            ok = c.network.ApplyJson(value, at, error);
        else {
            error =
                at +
                ": unknown field (known: test, banner, bigBanner, interstitial, rewarded, appOpen, network)";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    return c;
}

// Overwrites each listed field, defaults included, so values set on the manager earlier do not
// survive the call.
void AdContent::ApplyTo(AdsManager& m) const {
    m.Istest = test;
    m.Test_BannerID = banner.testId;
    m.Test_BIGbannerID = bigBanner.testId;
    m.Test_IntersitialID = interstitial.testId;
    m.Test_RewardedID = rewarded.testId;
    m.Test_AppOpenID = appOpen.testId;
    m.On_BannerAd = banner.on;
    m.On_BIGbannerAd = bigBanner.on;
    m.On_AppOpen = appOpen.on;
    m.On_InterAds = interstitial.on;
    m.On_RewardAds = rewarded.on;
    m.Single_Banner = banner.single;
    m.Single_BIGbanner = bigBanner.single;
    m.Single_Inter = interstitial.single;
    m.Single_Reward = rewarded.single;
    m.Single_AppOpen = appOpen.single;
    m.Single_BannerID = banner.singleId;
    m.Single_BIGbannerID = bigBanner.singleId;
    m.Single_IntersitialID = interstitial.singleId;
    m.Single_RewardedID = rewarded.singleId;
    m.Single_AppOpenID = appOpen.singleId;
    m.BIGbannerIDs = bigBanner.ids;
    m.BannerIDs = banner.ids;
    m.interstitialIDs = interstitial.ids;
    m.rewardedIDs = rewarded.ids;
    m.AppOpenIDs = appOpen.ids;
}
