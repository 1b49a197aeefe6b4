/*
 * Opens a chosen game screen for a chosen robot, filled with made-up data. ConfigureViews fills
 * the two lists and selects their starting cells; a tap on the button then reads both selections
 * and passes them to the switch on the screen type. The cases there give Open a callback that
 * prepares the screen, and Open presents it with the injected container and remembers it in
 * m_currentViewController. Escape dismisses the remembered screen, while a starting scene load
 * dismisses both that screen and the preview. The installer at the end binds the mocks, one of
 * which receives the lobby for a won raid.
 */
#include "debug/preview/HalvornPreview.h"

#include "characters/api/screens/IBotScreens.h"
#include "combat/api/core/CombatRewards.h"
#include "combat/api/precombat/IPreCombatScreen.h"
#include "debug/entry/DebugMatchmaking.h"
#include "debug/entry/MockPlayerProgressionManager.h"
#include "di/Container.h"
#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/details/RegionDetails.h"
#include "raid/api/records/RaidMetadata.h"
#include "raid/api/screens/IRaidScreens.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

namespace {

using Self = HalvornPreviewViewController;
using CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult;

// Preview is overloaded, and this pointer's type picks the overload without parameters. Adding and
// removing the tap handler both use this constant, so they name the same method.
constexpr void (Self::*PREVIEW_SELECTED)() = &Self::Preview;
/// What a previewed raid brings the player.
constexpr int32_t PREVIEW_XP = 100;

/// A raid's information with one enemy, of that robot, on its only floor.
Protos::Raid::ClientRaidInfoProto RaidWithOneEnemy(Protos::Common::Character character)
{
    Protos::Raid::ClientRaidInfoProto info;
    Protos::Raid::ClientRaidEnemyProto enemy;
    enemy.Character = character;
    enemy.EnemyType = Protos::Raid::RaidEnemyType::RAID_ENEMY_TYPE_REGULAR;
    info.Enemy.push_back(std::move(enemy));
    return info;
}

} // namespace

const std::vector<HalvornPreviewViewModel>& HalvornPreviewViewModel::All()
{
    // The loadout comes before the unlock, whatever their values.
    static const std::vector<HalvornPreviewViewModel> all{
        {PreviewType::RaidLoadout, "Raid Lobby Loadout"},
        {PreviewType::RaidResultsLoss, "Raid Results: Loss"},
        {PreviewType::RaidResultsWin, "Raid Results: Win"},
        {PreviewType::PreRaid, "Pre-Raid"},
        {PreviewType::PreCombat, "Pre-Combat"},
        {PreviewType::BotLevelUp, "Bot Level-up"},
        {PreviewType::BotDetails, "Bot Details (Profile)"},
        {PreviewType::BotLoadout, "Bot Loadout"},
        {PreviewType::BotUnlock, "Bot Unlock"},
    };
    return all;
}

void HalvornPreviewCell::Describe(TypeBuilder<HalvornPreviewCell>& type)
{
    type.Field<&HalvornPreviewCell::m_nameText>();
}

void HalvornPreviewCell::UpdateContent(const HalvornPreviewViewModel& item)
{
    m_nameText->SetText(item.DisplayName);
}

void HalvornPreviewViewController::Describe(TypeBuilder<HalvornPreviewViewController>& type)
{
    type.Field<&Self::m_typeList>()
        .Field<&Self::m_characterList>()
        .Field<&Self::m_previewButton>()
        .Field<&Self::m_initialCharacter>(Optional)
        .Field<&Self::m_initialPreview>(Optional)
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_mockMatchmakingManager)
        .Inject(&Self::m_playerTemplates)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_container);
}

void HalvornPreviewViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_previewButton->OnTap() += {this, PREVIEW_SELECTED};
}

void HalvornPreviewViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // The button may already be gone when the view unloads, so it is checked before the handler is
    // removed.
    if (m_previewButton)
        m_previewButton->OnTap() -= {this, PREVIEW_SELECTED};
}

void HalvornPreviewViewController::ConfigureViews()
{
    const std::vector<HalvornPreviewViewModel>& types = HalvornPreviewViewModel::All();
    m_typeList->UpdateData(types);
    // The index comes from a search, because the list does not follow the enum's values:
    // BotLoadout has the value 9 but sits at index 7. A type without an entry, such as None, falls
    // back to index 0.
    const auto initialType = std::ranges::find(types, m_initialPreview, &HalvornPreviewViewModel::Type);
    const int typeIndex = initialType == types.end() ? 0 : static_cast<int>(initialType - types.begin());
    m_typeList->SelectCell(typeIndex, 0, Tarrow::EaseType::LinearInOut);
    m_typeList->JumpTo(typeIndex);

    // This must come before the search below, which looks for the initial robot in the
    // m_characters that it fills.
    FillCharacters();
    const auto initial = std::ranges::find(m_characters, m_initialCharacter, &DebugCombatCharacterViewModel::Character);
    const int characterIndex = initial == m_characters.end() ? 0 : static_cast<int>(initial - m_characters.begin());
    m_characterList->SelectCell(characterIndex, 0, Tarrow::EaseType::LinearInOut);
    m_characterList->JumpTo(characterIndex);
}

// Rebuilds the robots from the enum rather than from the templates, so a robot without contact
// data keeps its row, with an empty name. The order is that of the enum each time, so a refill
// changes names but not positions.
void HalvornPreviewViewController::FillCharacters()
{
    m_characters.clear();
    for (const Character character : EnumValues<Character>()) {
        const ContactCharacterData* contact = m_contactTemplates->TryGetContactCharacterData(character);
        m_characters.push_back({character, contact ? contact->Name : std::string()});
    }
    m_characterList->UpdateData(m_characters);
}

void HalvornPreviewViewController::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& /*signal*/)
{
    // The names change; the chosen robot stays chosen.
    if (m_characterList)
        FillCharacters();
}

void HalvornPreviewViewController::OnSignalFired(const SceneDidStartLoadingSignal& /*signal*/)
{
    // The member is cleared before the dismissal, so whatever the dismissal sets off no longer
    // finds a current screen. The opened screen goes first, then the preview itself.
    if (const Ref<UIViewController> screen = std::exchange(m_currentViewController, nullptr))
        screen->Dismiss(false);
    Dismiss(false);
}

PreviewType HalvornPreviewViewController::SelectedType() const
{
    return m_typeList->SelectedItem().Type;
}

HalvornPreviewViewController::Character HalvornPreviewViewController::SelectedCharacter() const
{
    return m_characterList->SelectedItem().Character;
}

void HalvornPreviewViewController::OnUpdate()
{
    if (!m_currentViewController || !Input::WasPressed(Key::Escape))
        return;
    // Also while it fades in: the dismissal waits out the fade, and a screen forgotten open could not be closed again.
    std::exchange(m_currentViewController, nullptr)->Dismiss();
}

// Presents the screen T with the preview's container, so that what T injects is looked up there
// first and the mocks win over bindings of the same interfaces further up. The callers' callbacks
// capture by value and so do not depend on locals of a call that has returned.
template <class T>
void HalvornPreviewViewController::Open(Callback<void(T&)> preparation)
{
    Remember(m_window->PresentWith<T>(*m_container, true, std::move(preparation)).template As<UIViewController>());
}

void HalvornPreviewViewController::Preview()
{
    Preview(SelectedType(), SelectedCharacter());
}

// Does nothing visible for None, and for a robot without a progression track it shows a toast in
// place of the level-up screen. In both cases the remembered screen stays as it was.
void HalvornPreviewViewController::Preview(PreviewType type, Character character)
{
    switch (type) {
    case PreviewType::RaidLoadout:
        Open<IRaidLobbyLoadoutScreen>(
            {this, [character](IRaidLobbyLoadoutScreen& screen) {
                 // A lobby that never starts.
                 screen.Prepare(Unowned([]() -> std::optional<DateTime> { return DateTime::Max(); }), character, {});
             }});
        break;
    case PreviewType::RaidResultsLoss:
        ShowRaidResults(character, CombatResult::COMBAT_RESULT_LOSE);
        break;
    case PreviewType::RaidResultsWin:
        ShowRaidResults(character, CombatResult::COMBAT_RESULT_WIN);
        break;
    case PreviewType::PreRaid: {
        auto poi = std::make_shared<MockMapRegionPOI>();
        poi->m_isInteractable = true;
        poi->m_category = POICategory::Raid;
        Protos::Map::RaidMapObjectProto raid;
        raid.RaidInfo = RaidWithOneEnemy(character);
        const MapRaidData raidData(raid, MapObjectInfo({}, {}), nullptr);
        // Prepare takes a plain pointer, so the callback holds the shared_ptr to keep the point of
        // interest alive while Prepare runs.
        Open<IPreRaidScreen>({this, [poi, raidData](IPreRaidScreen& screen) { screen.Prepare(poi.get(), raidData); }});
        break;
    }
    case PreviewType::PreCombat:
        Open<IPreCombatScreen>({this, [character](IPreCombatScreen& screen) {
                                    screen.Prepare(std::make_shared<MockMapCharacterData>(character), false,
                                                   std::nullopt, 0);
                                }});
        break;
    case PreviewType::BotLevelUp: {
        const PlayerProgressionData* track = m_playerTemplates->TryGetProgressionDataForCharacter(character);
        if (!track) {
            m_signalBus->Fire(
                ShowUIToastSignal{.Message = Text::Format(NO_TRACK, EnumName(character)), .Type = UIToastType::Error});
            break;
        }
        // Only the track type is copied into the callback, so it does not hold on to the
        // template's data.
        Open<IBotLevelUpScreen>({this, [trackType = track->TrackType](IBotLevelUpScreen& screen) {
                                     screen.Prepare(trackType, {}, nullptr);
                                 }});
        break;
    }
    case PreviewType::BotDetails:
        Open<IBotDetailsScreen>({this, [character](IBotDetailsScreen& screen) { screen.Prepare(character, false); }});
        break;
    case PreviewType::BotUnlock:
        Open<IBotUnlockScreen>({this, [character](IBotUnlockScreen& screen) { screen.Prepare(character, {}); }});
        break;
    case PreviewType::BotLoadout:
        Open<IBotLoadoutScreen>({this, [character](IBotLoadoutScreen& screen) { screen.Prepare(character, {}); }});
        break;
    // The list offers no such entry, but a caller of the public overload can pass it.
    case PreviewType::None:
        break;
    }
}

// Only a win puts a lobby into the mock manager: one ready player whose loadout holds the
// previewed robot. A loss leaves the manager's lobby as it is. Both results get the same rewards
// and the same raid with one enemy.
void HalvornPreviewViewController::ShowRaidResults(Character character, CombatResult result)
{
    if (result == CombatResult::COMBAT_RESULT_WIN) {
        auto lobby = std::make_shared<DebugLobby>();
        // A portrait that every player has, as the card shows one.
        LobbyPlayer player(DEBUG_PLAYER_NAME, std::make_shared<CharacterLoadout>(character, 100.0f),
                           Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT);
        player.IsReady = true;
        lobby->m_players.push_back(std::move(player));
        // The lobby has to be in place before the screen opens, as the screen finds it through the
        // manager and not through Prepare.
        m_mockMatchmakingManager->SetCurrentLobby(std::move(lobby));
    }
    const RaidMetadata raid(RaidWithOneEnemy(character), {});
    // The results screen closes at once on a raid that brought nothing, so the preview brings some of the player's
    // XP; nothing is collected from the server unless the developer asks for it.
    CombatRewards rewards;
    rewards.Rewards.emplace_back(PREVIEW_XP,
                                 Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT);
    Open<IRaidResultsScreen>(
        {this, [result, rewards, raid](IRaidResultsScreen& screen) { screen.Prepare(result, rewards, 0, raid); }});
}

void HalvornPreviewInstaller::InstallBindings(Container& container)
{
    // Each mock is one object that answers both to its own class, as the view controller asks for
    // it, and to its interfaces. AsOwnClass resets only the list of contracts; the interfaces are
    // added later from a flag, so the order of the two calls does not matter. Eager has the mock
    // made when the container is built.
    container.Bind<MockMatchmakingManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<MockPlayerProgressionManager>().WithInterfaces().AsOwnClass().Eager();
}

} // namespace Tavro
