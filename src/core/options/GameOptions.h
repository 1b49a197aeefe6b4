#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace Tavro {

/// The player's local options. They are loaded when this is enabled, changed in place by whoever sets one, and saved
/// when the application pauses or quits.
class GameOptions final : public Component {
public:
    /// A vector that is stored with named members.
    struct Offset {
        static void Describe(TypeBuilder<Offset>& type);

        float x = 0;
        float y = 0;
        float z = 0;
    };

    struct Options {
        static void Describe(TypeBuilder<Options>& type);

        bool VirtualJoystickEnabled = false;
        bool StatusEffectPopupsEnabled = false;
        bool ClientTelemetryEnabled = false;
        bool GuildsEnabled = false;
        int32_t ChosenLanguage = 1; ///< A Language; English.
        bool BackgroundAudioEnabled = false;
        bool BigHeadMode = false;
        float MusicVolume = 1;
        float SFXVolume = 1;
        float MaxFollowerRotateDegreesPerSecond = 0;
        float FollowerPositionUpdateSpeed = 0;
        float FollowerSpeedRampUpDistance = 0;
        float AvatarHeadingSensitivity = 0;
        float AvatarMaxPositionSensitivity = 0;
        float AvatarAnimationRampUpDistance = 0;
        float AvatarPositionSnapDistance = 0;
        float AvatarPositionUpdateSpeed = 0;
        Offset FollowerCameraOffset;
        float FollowCameraFOV = 0;
        float PanCameraFOV = 0;
        bool StatsMonitorEnabled = false;
        bool DebugConsoleEnabled = false;
        bool DebugServerTimestampEnabled = false;
        bool DebugShowPatrols = false;
        bool DebugTinkrelSpawn = false;
        bool FTUEEnabled = false;
        bool UseHaptic = false;
        bool PlayerSpeedLimitControlEnabled = false;
        bool ReactiveMapEnabled = false;
    };

    static void Describe(TypeBuilder<GameOptions>& type);

    /// Loads the file for a reader that comes before the first load. While nothing is stored, this is the default
    /// record itself.
    Options& CurrentOptions();
    void SetCurrentOptions(const Options& options);
    const Options& DefaultOptions() const { return m_defaultOptions; }

    static std::filesystem::path PersistentDataPath();
    /// A damaged file is set aside, and counts as empty.
    void Load();
    void Save() const;

private:
    void OnEnable() override { Load(); }
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { Save(); }

    void Parse(std::string_view text);

    Options m_defaultOptions;
    Options m_storedOptions;
    Options* m_currentOptions = nullptr; ///< One of the two.
};

} // namespace Tavro
