#pragma once

#include "characters/api/buddy/IBuddyBotModel.h"
#include "di/Factory.h"
#include "di/Installer.h"
#include "engine/routine/Task.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "robots/selection/SelectableObject.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class CharacterFactory;
class ICharacterLoadout;
class ICharacterLoadoutManager;
class SignalBus;
struct CharacterLoadoutDidUpdateSignal;

/// The buddy robot on the map: it loads its model, shows the robot's health in the model's animation and tells the
/// map when it is tapped.
class BuddyBot final : public Component,
                       public IBuddyBotModel,
                       public ISignalListener<CharacterLoadoutDidUpdateSignal> {
public:
    /// A new buddy object for a robot, with a context of its own.
    class Factory : public IFactory<Ref<BuddyBot>(Protos::Common::Character)> {};
    class FactoryImpl;

    /// Where the container puts the robot that a buddy is made for.
    static constexpr const char* CHARACTER_ID = "BuddyCharacter";

    static void Describe(TypeBuilder<BuddyBot>& type);

    Protos::Common::Character Character() const { return m_character; }
    const Ref<CharacterModel>& Model() const { return m_model; }
    Ref<CharacterModel> GetCharacterModel() const override { return m_model; }

    /// Leaves a model that has not loaded yet alone.
    void SetHealth(const ICharacterLoadout& loadout);
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;

private:
    /// The parameter never reads 0, which the animator keeps for a robot out of play.
    static constexpr float MIN_NORMALIZED_HEALTH = 0.001f;

    void Initialize();
    static Task<> Load(Ref<BuddyBot> self, Protos::Common::Character character);
    void OnSelected(Vector3 position);
    void OnDestroy() override;
    void SetSelectable(bool isSelectable);

    Ref<CharacterModel> m_model;
    Ref<CharacterFactory> m_characterFactory;
    Ref<Transform> m_characterParentTransform;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<SignalBus> m_signalBus;
    Tarrow::AnimatorFloatHandle m_normalizedHealthFloatHandle = "NormalizedHealth";
    Ref<SelectionHandlerBase> m_selectionHandler;
    Ref<SelectableObject> m_subscribedSelectable;
    Protos::Common::Character m_character{};
};

/// Makes each buddy from its authored template, in a context of its own that knows its robot.
class BuddyBot::FactoryImpl final : public BuddyBot::Factory {
public:
    static void Describe(TypeBuilder<FactoryImpl>& type);

    Ref<BuddyBot> Create(Protos::Common::Character character) override;

private:
    Ref<Container> m_container;
    Ref<BuddyBot> m_prefab;
};

/// On the buddy's template: binds the buddy, where its model goes and the factory of map models.
class BuddyBotInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<BuddyBotInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<Transform> m_characterParentTransform;
    Ref<BuddyBot> m_buddyBot;
};

/// A tap on the buddy, wherever it lands on the buddy's object.
class BuddyBotSelectionHandler final : public SelectionHandlerBase {
public:
    static void Describe(TypeBuilder<BuddyBotSelectionHandler>& type);
    void OnSelected(Vector3 selectionPosition) override;

private:
    Ref<SignalBus> m_signalBus;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
};

} // namespace Tavro
