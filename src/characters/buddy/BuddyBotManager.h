#pragma once

#include "characters/buddy/BuddyBot.h"
#include "di/Lifecycle.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class IGameMasterTemplateService;
struct CharacterLoadoutDidUpdateSignal;

/// Keeps one buddy robot in the map scene, for the buddy that the server last reported.
class BuddyBotManager final : public ITickable, public ISignalListener<CharacterLoadoutDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<BuddyBotManager>& type);

    void Tick() override;
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;

    const Ref<BuddyBot>& CurrentBuddy() const { return m_currentBuddy; }

private:
    void SpawnBuddy(Protos::Common::Character character);
    void DespawnBuddy();

    Ref<BuddyBot::Factory> m_botFactory;
    Ref<IGameMasterTemplateService> m_templateService;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Protos::Common::Character m_currentCharacter{};
    Ref<BuddyBot> m_currentBuddy;
};

} // namespace Tavro
