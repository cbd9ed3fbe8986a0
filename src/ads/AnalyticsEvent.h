#pragma once

#include <string>
#include <string_view>

// Every analytics event the game sends, so that no caller spells one itself. A name is fixed,
// or a fixed prefix followed directly by the decimal digits of a level number.
class AnalyticsEvent {
public:
    // The main menu has finished its start-up.
    static inline const std::string MenuStart = "Menu_Start";
    // The spin-wheel button was pressed (after the wheel scene's load was asked for).
    static inline const std::string SpinWheel = "Spin_Wheel";
    // The customize button opened the customization screen.
    static inline const std::string PlayerCustomization = "Player_Customization";
    // The exit dialog was opened.
    static inline const std::string ExitPanel = "Exit_Panel";
    // The level screen's pause panel was opened, and closed by its resume button.
    static inline const std::string PauseGame = "Pause_Game";
    static inline const std::string ResumeGame = "Resume_Game";

    // A level button of the level selection was pressed (the same name in both environments).
    // Sent straight to the SDK: see FbAnalytics::LogEventToSdk.
    [[nodiscard]] static std::string OutDoorSelected(int levelNo);
    // The level screen's home button, with the level index being played.
    [[nodiscard]] static std::string HomeButton(int levels);
    // The round's last ball was thrown / the round was won, on the court whose mode button was
    // pressed last: its analytics name ("Indoor", "Outdoor"), kLevelFail or kLevelComplete, the level.
    [[nodiscard]] static std::string LevelFail(std::string_view court, int levels);
    [[nodiscard]] static std::string LevelComplete(std::string_view court, int levels);

    // The fixed parts of the level-numbered names.
    static inline const std::string kOutDoorSelected = "Out_Door_Selected";
    static inline const std::string kHomeButton = "Home_Buton";
    static inline const std::string kLevelFail = "_Level_Fail";
    static inline const std::string kLevelComplete = "_Level_Complete";
};
