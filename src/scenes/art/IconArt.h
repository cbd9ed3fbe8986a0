#pragma once

#include <string>
#include <vector>

// The game's UI pictures, painted by code and registered by name with the SpriteLibrary, so a
// builder shows one with Sprite::Generated(name, IconArt::kPause). Round buttons (pause, play,
// home, retry, next, close, sound and click switches) are whole faces: a coloured disc with a
// rim and a white symbol. The timing meter's track shows its early, perfect and late bands
// (MeterBands) in proportion to the sweep. Pictures are painted on first use.
class IconArt {
public:
    static constexpr const char* kBall = "icon/ball";           // a ball still to throw
    static constexpr const char* kBallUsed = "icon/ball-used";  // one already thrown
    static constexpr const char* kPause = "icon/pause";
    static constexpr const char* kPlay = "icon/play";
    static constexpr const char* kHome = "icon/home";
    static constexpr const char* kRetry = "icon/retry";
    static constexpr const char* kNext = "icon/next";
    static constexpr const char* kClose = "icon/close";
    static constexpr const char* kCash = "icon/cash";
    static constexpr const char* kGold = "icon/gold";
    static constexpr const char* kSoundOn = "icon/sound-on";
    static constexpr const char* kSoundOff = "icon/sound-off";
    static constexpr const char* kClickOn = "icon/click-on";
    static constexpr const char* kClickOff = "icon/click-off";
    static constexpr const char* kLock = "icon/lock";
    static constexpr const char* kStar = "icon/star";
    static constexpr const char* kStarEmpty = "icon/star-empty";
    // The two courts in round frames: the hoop under the open sky, and in the lit hall.
    static constexpr const char* kOutdoorCourt = "icon/court-outdoor";
    static constexpr const char* kIndoorCourt = "icon/court-indoor";
    static constexpr const char* kMeterTrack = "meter/track";
    static constexpr const char* kMeterHandle = "meter/handle";
    static constexpr int kAvatarCount = 6;

    // The portrait of avatar i (0..kAvatarCount-1; others wrap round).
    [[nodiscard]] static std::string Avatar(int i);

    // Registers every picture; names already registered are kept.
    static void RegisterAll();
    // Every registered name, for tests and tools.
    [[nodiscard]] static std::vector<std::string> Names();
};
