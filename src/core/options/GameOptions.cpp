#include "core/options/GameOptions.h"

#include "core/storage/StoredFile.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

namespace {

constexpr std::string_view FILENAME = "GameOptions.json";

/// What a stored file is read into. Five switches are off unless the file says otherwise.
GameOptions::Options CreateFromDefaults(GameOptions::Options options)
{
    options.BigHeadMode = false;
    options.StatsMonitorEnabled = false;
    options.DebugTinkrelSpawn = false;
    options.FTUEEnabled = false;
    options.ReactiveMapEnabled = false;
    return options;
}

} // namespace

void GameOptions::Offset::Describe(TypeBuilder<Offset>& type)
{
    type.Field("x", &Offset::x).Field("y", &Offset::y).Field("z", &Offset::z);
}

void GameOptions::Options::Describe(TypeBuilder<Options>& type)
{
    type.Field("VirtualJoystickEnabled", &Options::VirtualJoystickEnabled)
        .Field("StatusEffectPopupsEnabled", &Options::StatusEffectPopupsEnabled)
        .Field("ClientTelemetryEnabled", &Options::ClientTelemetryEnabled)
        .Field("GuildsEnabled", &Options::GuildsEnabled)
        .Field("ChosenLanguage", &Options::ChosenLanguage)
        .Field("BackgroundAudioEnabled", &Options::BackgroundAudioEnabled)
        .Field("BigHeadMode", &Options::BigHeadMode)
        .Field("MusicVolume", &Options::MusicVolume)
        .Field("SFXVolume", &Options::SFXVolume)
        .Field("MaxFollowerRotateDegreesPerSecond", &Options::MaxFollowerRotateDegreesPerSecond)
        .Field("FollowerPositionUpdateSpeed", &Options::FollowerPositionUpdateSpeed)
        .Field("FollowerSpeedRampUpDistance", &Options::FollowerSpeedRampUpDistance)
        .Field("AvatarHeadingSensitivity", &Options::AvatarHeadingSensitivity)
        .Field("AvatarMaxPositionSensitivity", &Options::AvatarMaxPositionSensitivity)
        .Field("AvatarAnimationRampUpDistance", &Options::AvatarAnimationRampUpDistance)
        .Field("AvatarPositionSnapDistance", &Options::AvatarPositionSnapDistance)
        .Field("AvatarPositionUpdateSpeed", &Options::AvatarPositionUpdateSpeed)
        .Field("FollowerCameraOffset", &Options::FollowerCameraOffset)
        .Field("FollowCameraFOV", &Options::FollowCameraFOV)
        .Field("PanCameraFOV", &Options::PanCameraFOV)
        .Field("StatsMonitorEnabled", &Options::StatsMonitorEnabled)
        .Field("DebugConsoleEnabled", &Options::DebugConsoleEnabled)
        .Field("DebugServerTimestampEnabled", &Options::DebugServerTimestampEnabled)
        .Field("DebugShowPatrols", &Options::DebugShowPatrols)
        .Field("DebugTinkrelSpawn", &Options::DebugTinkrelSpawn)
        .Field("FTUEEnabled", &Options::FTUEEnabled)
        .Field("UseHaptic", &Options::UseHaptic)
        .Field("PlayerSpeedLimitControlEnabled", &Options::PlayerSpeedLimitControlEnabled)
        .Field("ReactiveMapEnabled", &Options::ReactiveMapEnabled);
}

void GameOptions::Describe(TypeBuilder<GameOptions>& type)
{
    type.Field("m_defaultOptions", &GameOptions::m_defaultOptions);
}

GameOptions::Options& GameOptions::CurrentOptions()
{
    if (!m_currentOptions)
        Load();
    return *m_currentOptions;
}

void GameOptions::SetCurrentOptions(const Options& options)
{
    m_storedOptions = options;
    m_currentOptions = &m_storedOptions;
}

std::filesystem::path GameOptions::PersistentDataPath()
{
    return StoredFile(FILENAME).Path();
}

void GameOptions::Load()
{
    StoredFile(FILENAME).Read({this, &GameOptions::Parse});
    if (!m_currentOptions)
        m_currentOptions = &m_defaultOptions;
}

void GameOptions::Parse(std::string_view text)
{
    const Json json = Json::Parse(text);
    if (json.IsNull()) {
        m_currentOptions = &m_defaultOptions;
        return;
    }

    Options options = CreateFromDefaults(m_defaultOptions);
    FieldReader reader;
    try {
        ReadValue(json, options, reader);
    } catch (const Error& error) {
        throw FormatError("{}: {}", reader.Place(), error.what());
    }
    SetCurrentOptions(options);
}

void GameOptions::Save() const
{
    if (m_currentOptions)
        StoredFile(FILENAME).Write(ToJson(*m_currentOptions));
}

void GameOptions::OnApplicationPause(bool isPaused)
{
    if (isPaused)
        Save();
}

} // namespace Tavro
