/*
 * Shows one raid on a card and blocks its start button when the checked robot has no health left.
 * Prepare writes the card's text from the raid data and keeps the region's info. ViewDidLoad looks
 * up the robot's loadout and decides about the button, and ViewWillDisappear announces the closing
 * with the ID that Prepare kept.
 */
#include "raid/preraid/MapRaidViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/poi/IMapRegionPOI.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

#include <algorithm>
#include <fmt/format.h>

namespace Tavro {

using Self = MapRaidViewController;

namespace {

using EnemyType = Protos::Raid::RaidEnemyType;

/// The robot whose health the card checks.
constexpr Protos::Common::Character CHECKED_ROBOT = Protos::Common::Character::CHARACTER_BRENNIC;

} // namespace

void MapRaidViewController::Describe(TypeBuilder<MapRaidViewController>& type)
{
    type.Field<&Self::m_descriptionText>().Field<&Self::m_startButton>().Inject(&Self::m_loadoutManager);
}

void MapRaidViewController::Prepare(const IMapRegionPOI* poi, const MapRaidData& raidData)
{
    // A null poi leaves m_poiInfo as it was, so ViewWillDisappear then sends the ID already held
    // there.
    if (poi)
        m_poiInfo = MapObjectInfo(poi->Info());
    m_raidData = raidData;
    const auto count = [&](EnemyType type) {
        return std::ranges::count(raidData.RaidEnemies, type, &RaidEnemyData::RaidEnemyType);
    };
    // Difficulty 3 prints "***". A negative difficulty is raised to 0 first, because the string
    // constructor takes an unsigned length and would read -1 as a huge one.
    m_descriptionText->SetText(fmt::format("Difficulty: {0}\r\nEnemies: {1}\r\nBosses: {2}",
                                           std::string(std::max(0, static_cast<int>(raidData.RaidDifficulty)), '*'),
                                           count(EnemyType::RAID_ENEMY_TYPE_REGULAR),
                                           count(EnemyType::RAID_ENEMY_TYPE_BOSS)));
}

void MapRaidViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // A failed lookup or a null loadout leaves the button alone; only a loadout that was found,
    // with health at 0 or below, goes on to the toast.
    if (!m_loadoutManager->TryGetCharacterLoadout(CHECKED_ROBOT, loadout) || !loadout || loadout->Health() > 0)
        return;
    m_signalBus->Fire(ShowUIToastSignal{.Message = "Heal your bot!", .Type = UIToastType::Error});
    m_startButton->SetInteractable(false);
}

void MapRaidViewController::ViewWillDisappear()
{
    UIViewController::ViewWillDisappear();
    m_signalBus->Fire(DidCloseMapRegionDetailsUISignal{m_poiInfo.ID});
}

} // namespace Tavro
