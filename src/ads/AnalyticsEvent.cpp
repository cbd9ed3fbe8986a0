/*
 * Joins a fixed prefix and a number with no separator: LevelFail(1, 12) gives
 * "Indoor_Level_Fail12", and with any first argument other than 1 it gives "Outdoor_Level_Fail12".
 */
#include "ads/AnalyticsEvent.h"

std::string AnalyticsEvent::OutDoorSelected(int levelNo) {
    return kOutDoorSelected + std::to_string(levelNo);
}

std::string AnalyticsEvent::HomeButton(int levels) {
    return kHomeButton + std::to_string(levels);
}

std::string AnalyticsEvent::LevelFail(int inDoorBtn, int levels) {
    return (inDoorBtn == 1 ? kIndoorLevelFail : kOutdoorLevelFail) + std::to_string(levels);
}

std::string AnalyticsEvent::LevelComplete(int inDoorBtn, int levels) {
    return (inDoorBtn == 1 ? kIndoorLevelComplete : kOutdoorLevelComplete) + std::to_string(levels);
}
