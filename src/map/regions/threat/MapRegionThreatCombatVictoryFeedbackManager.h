#pragma once

#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

#include <optional>
#include <string>

namespace Tavro {

class IMapCharacter;
class IMapRegionCharacterManager;
class MapRegionThreatManager;
struct CombatDidFinishSignal;
struct CombatDidJoinSignal;
struct CombatDidLeaveSignal;
struct GameStateDidChangeSignal;

/// After a won fight against a map enemy, holds the region's new threat back until the beaten enemy has played its
/// defeat on the map.
class MapRegionThreatCombatVictoryFeedbackManager final : public ISignalListener<CombatDidJoinSignal>,
                                                          public ISignalListener<CombatDidFinishSignal>,
                                                          public ISignalListener<CombatDidLeaveSignal>,
                                                          public ISignalListener<GameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapRegionThreatCombatVictoryFeedbackManager>& type);

    void OnSignalFired(const CombatDidJoinSignal& signal) override;
    void OnSignalFired(const CombatDidFinishSignal& signal) override;
    void OnSignalFired(const CombatDidLeaveSignal& signal) override;
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;

    void ShowVictoryFeedback();
    void DestroyCharacterInstance();

private:
    void OnDefeatAnimationFinished();

    Ref<IMapRegionCharacterManager> m_mapCharacterManager;
    Ref<MapRegionThreatManager> m_threatManager;
    Ref<IMapCharacter> m_characterInstance;
    /// The region frozen for the held enemy's win, until its defeat has been shown.
    std::optional<std::string> m_frozenRegionID;
};

} // namespace Tavro
