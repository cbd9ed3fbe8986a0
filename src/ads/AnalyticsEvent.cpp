/*
 * Builds level-numbered event names with no separator or padding: HomeButton(7) gives
 * "Home_Buton7".
 */
#include "ads/AnalyticsEvent.h"

std::string AnalyticsEvent::OutDoorSelected(int levelNo) {
    return kOutDoorSelected + std::to_string(levelNo);
}

std::string AnalyticsEvent::HomeButton(int levels) {
    return kHomeButton + std::to_string(levels);
}

std::string AnalyticsEvent::LevelFail(std::string_view court, int levels) {
    // The view is copied into a string first because std::string_view lacks a long-standing + with
    // std::string.
    return std::string(court) + kLevelFail + std::to_string(levels);
}

std::string AnalyticsEvent::LevelComplete(std::string_view court, int levels) {
    return std::string(court) + kLevelComplete + std::to_string(levels);
}
