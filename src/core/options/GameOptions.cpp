/*
 * Holds a default record and a stored one, with a pointer to whichever is current. Load has the
 * file read through Parse, which fills the stored record by way of SetCurrentOptions; if no record
 * is current after that, the defaults are. Callers change the current record in place, and Save
 * writes it out.
 */
#include "core/options/GameOptions.h"

#include "core/api/storage/StoredFile.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

namespace {

constexpr std::string_view FILENAME = "GameOptions.json";

/// What a stored file is read into. Five switches are off unless the file says otherwise.
GameOptions::Options CreateFromDefaults(GameOptions::Options options)
{
    // These five ignore the default record: if it has FTUEEnabled on and the file leaves that out,
    // the result is off. A missing MusicVolume, by contrast, keeps the default's value.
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
    type.Field<&Offset::x>().Field<&Offset::y>().Field<&Offset::z>();
}

void GameOptions::Options::Describe(TypeBuilder<Options>& type)
{
    type.Field<&Options::VirtualJoystickEnabled>()
        .Field<&Options::StatusEffectPopupsEnabled>()
        .Field<&Options::ClientTelemetryEnabled>()
        .Field<&Options::GuildsEnabled>()
        .Field<&Options::ChosenLanguage>()
        .Field<&Options::BackgroundAudioEnabled>()
        .Field<&Options::BigHeadMode>()
        .Field<&Options::MusicVolume>()
        .Field<&Options::SFXVolume>()
        .Field<&Options::MaxFollowerRotateDegreesPerSecond>()
        .Field<&Options::FollowerPositionUpdateSpeed>()
        .Field<&Options::FollowerSpeedRampUpDistance>()
        .Field<&Options::AvatarHeadingSensitivity>()
        .Field<&Options::AvatarMaxPositionSensitivity>()
        .Field<&Options::AvatarAnimationRampUpDistance>()
        .Field<&Options::AvatarPositionSnapDistance>()
        .Field<&Options::AvatarPositionUpdateSpeed>()
        .Field<&Options::FollowerCameraOffset>()
        .Field<&Options::FollowCameraFOV>()
        .Field<&Options::PanCameraFOV>()
        .Field<&Options::StatsMonitorEnabled>()
        .Field<&Options::DebugConsoleEnabled>()
        .Field<&Options::DebugServerTimestampEnabled>()
        .Field<&Options::DebugShowPatrols>()
        .Field<&Options::DebugTinkrelSpawn>()
        .Field<&Options::FTUEEnabled>()
        .Field<&Options::UseHaptic>()
        .Field<&Options::PlayerSpeedLimitControlEnabled>()
        .Field<&Options::ReactiveMapEnabled>();
}

void GameOptions::Describe(TypeBuilder<GameOptions>& type)
{
    type.Field<&GameOptions::m_defaultOptions>();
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
    // A reference taken from CurrentOptions before this may point to the default record, which is
    // no longer the one in use.
    m_currentOptions = &m_storedOptions;
}

std::filesystem::path GameOptions::PersistentDataPath()
{
    return StoredFile(FILENAME).Path();
}

void GameOptions::Load()
{
    StoredFile(FILENAME).Read({this, &GameOptions::Parse});
    // Fills in for a first load that set nothing; on a later one, the record in use stays current.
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

    // Read into a local copy, so a file that fails halfway leaves the current options untouched.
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
    // Before the first load there is nothing to write, and the file is left alone.
    if (m_currentOptions)
        StoredFile(FILENAME).Write(ToJson(*m_currentOptions));
}

void GameOptions::OnApplicationPause(bool isPaused)
{
    // Android and iOS may end a paused application without a quit, so this can be the last chance
    // to save.
    if (isPaused)
        Save();
}

} // namespace Tavro
