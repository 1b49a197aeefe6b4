#pragma once

#include "characters/api/loadout/BuddyCharacter.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "map/api/regions/beacons/PlayerMapPatrolSummaryInfo.h"
#include "map/tiles/coordinates/ViewPoint.h"
#include "protocol/deployable/DeployableFwd.h"
#include "protocol/map/MapObjectFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Signals about the map, its regions and what stands on them.

namespace Engine {
class Transform;
}

namespace Tavro {

class IMapCharacterData;
class BeaconInfo;
class IMapPatrolCharacter;
class IPlayerMapPatrolInfo;
class MapPatrolCharacterObject;
enum class MapCameraState : int32_t;
enum class MapRegionUpdateType : int32_t;
enum class MapViewState : int32_t;
enum class RegionState : int32_t;

struct BeaconDidSpawnSignal {};
struct OpenMapLootBoxDidFinishSignal {};
struct TinkrelCollectionAnimationDidFinishSignal {};
struct TinkrelCollectionIntroSequenceDidFinishSignal {};

struct BeaconsInventoryDidUpdateSignal {
    std::shared_ptr<const OrderedMap<int64_t, BeaconInfo>> Beacons;
};

struct BeaconsOccupiedRegionDidUpdateSignal {
    std::string RegionID;
    bool HasActiveBeacons = false;
};

struct BeaconsPatrolDidReceiveSummarySignal {
    std::shared_ptr<IPlayerMapPatrolInfo> PatrolInfo;
    PlayerMapPatrolSummaryInfo Summary; ///< The record's summary when the signal fired.
};

struct DidBuddyBotThreatenSignal {
    Vector3 ThreatenPosition;
};

struct DidCloseMapRegionDetailsUISignal {
    std::string RegionID;
    /// Whether the closing screen had left the resource drawer in sight.
    bool ShouldShowResourceDrawer = true;
};

struct DidSelectBuddyBotSignal {
    Tavro::BuddyCharacter BuddyCharacter;
};

struct DidSelectMapCharacterSignal {
    std::shared_ptr<IMapCharacterData> CharacterData;
};

struct DidSelectPOISignal {
    std::string RegionID;
};

struct DidSelectRegionSignal {
    std::string RegionID;
};

struct DidShowMapRegionDetailsUISignal {
    std::string RegionID;
    /// Whether the screen leaves the resource drawer in sight; it comes back when the screen closes.
    bool ShouldShowResourceDrawer = true;
};

struct FortificationDidChangeSignal {
    std::string RegionId;
    int32_t FortificationLevel = 0;
};

struct LocalStoryNpcDidSelectSignal {
    std::string RegionID;
    int32_t LocalStoryID = 0;
};

struct MapCameraStateDidChangeSignal {
    MapCameraState PreviousState{};
    MapCameraState CurrentState{};
};

struct MapCameraTacticalStateDidChangeSignal {
    MapCameraState PreviousState{};
    MapCameraState CurrentState{};
};

struct MapPOIInteractabilityDidChangeSignal {
    std::string RegionID;
    bool IsInteractable = false;
};

struct MapRegionBlockedStatusDidChangeSignal {
    std::string RegionID;
    bool IsBlockedByCharacter = false;
};

struct MapRegionCartridgeAvailabilityDidChangeSignal {
    std::string RegionID;
    bool IsCartridgeInstalled = false;
    /// Without a type of its own, a region's cartridge shows no effect (100, the wire's "none").
    Corvane::SharedProtos::Deployable::DeployableVisualEffectType CosmeticType{100};
};

struct MapRegionDidUpdateSignal {
    MapRegionUpdateType UpdateType{};
    std::shared_ptr<const Corvane::SharedProtos::Map::ClientMapObjectProto> Proto;
};

struct MapRegionRewardsAvailabilityDidChangeSignal {
    std::string RegionID;
    bool AreRewardsAvailable = false;
};

struct MapRegionSocialActivityDidChangeSignal {
    std::string RegionID;
    bool HasRecentSocialActivity = false;
};

struct MapRegionStateDidChangeSignal {
    std::string RegionID;
    RegionState CurrentState{};
    RegionState PreviousState{};
};

struct MapRegionWillUpdateSignal {
    MapRegionUpdateType UpdateType{};
    std::shared_ptr<const Corvane::SharedProtos::Map::ClientMapObjectProto> Proto;
};

struct MapViewDidUpdateSignal {
    int32_t ViewID = 0;
    Veltrix::Platform::Maps::ViewPoint ViewPoint;
};

struct MapViewStateDidChangeSignal {
    MapViewState CurrentState{};
    MapViewState PreviousState{};
};

struct PatrolDidSelectSignal {
    int64_t PatrolId = 0;
};

struct PatrolStateDidChangeSignal {
    Ref<IMapPatrolCharacter> PatrolCharacter;
    bool IsActive = false;
};

struct PlayerAvatarDidEnterRegionSignal {
    std::string RegionID;
    RegionState CurrentRegionState{};
};

struct PlayerAvatarDidExitRegionSignal {
    std::string RegionID;
};

struct PlayerAvatarWillEnterRegionSignal {
    std::string RegionID;
};

struct PlayerSpeedLimitStatusDidChangeSignal {
    bool IsOverSpeedLimit = false;
};

struct ReactiveMapSettingDidToggleSignal {
    bool IsEnabled = false;
};

struct RemoteRegionViewDidToggleSignal {
    bool IsActive = false;
};

struct TinkrelCollectionDidFinishSignal {
    bool DidKeep = false;
};

struct TinkrelDidCollectSignal {
    Corvane::SharedProtos::Tinkrel::TinkrelV3Type TinkrelType{};
};

struct TinkrelWillAssembleSignal {
    Ref<Engine::Transform> TargetTransform;
};

struct TinkrelWillMingleSignal {
    std::vector<int32_t> ListOfTinkrelIndex;
};

struct VivurDidSelectSignal {
    int64_t VivurId = 0;
};

struct VivurDidSpawnSignal {
    Ref<MapPatrolCharacterObject> Vivur;
};

struct VivurInteractabilityDidChangeSignal {
    Ref<IMapPatrolCharacter> Vivur;
    bool IsInteractable = false;
};

struct VivurStateDidChangeSignal {
    Ref<IMapPatrolCharacter> Vivur;
    bool IsActive = false;
};

struct VivurWillDespawnSignal {
    Ref<IMapPatrolCharacter> Vivur;
};

/// The offsets are world-space displacements of the map; what was placed before moves by the delta.
struct WorldOffsetDidUpdateSignal {
    int32_t ViewID = 0;
    Vector3 CurrentOffset;
    std::optional<Vector3> PreviousOffset;

    /// The move as the map manager computed it, from the difference of the map-space offsets: the two offsets are
    /// large, and their float difference would be off by up to a metre.
    std::optional<Vector3> ExactDelta;

    /// None for the first offset.
    std::optional<Vector3> DeltaOffset() const
    {
        if (!PreviousOffset)
            return std::nullopt;
        return ExactDelta ? ExactDelta : std::optional(CurrentOffset - *PreviousOffset);
    }
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct CurrentRegionPlayerThreatDidUpdateSignal;
struct CurrentRegionThreatDidUpdateSignal;
struct DidCollectRegionRewardsSignal;
struct DidSelectGeodeSignal;
struct MapRegionDetailsDidUpdateSignal;
struct MapRegionDidClaimSignal;
struct MapRegionDidRevealSignal;
struct MapRegionThreatDidUpdateSignal;
struct RaidDidAddSignal;
struct RaidDidRemoveSignal;
struct RaidDidUpdateSignal;

} // namespace Tavro
