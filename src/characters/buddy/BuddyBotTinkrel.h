#pragma once

#include "characters/api/buddy/IBuddyBotModel.h"
#include "di/Factory.h"
#include "di/Installer.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/tinkrel/TinkrelCommon.h"

namespace Tavro {

class ICharacterLoadoutManager;
class IInventory;
class TinkrelFactory;

/// A companion of the buddy robot's loadout, standing beside the buddy on the map: it loads the companion's map model.
class BuddyBotTinkrel final : public Component, public IBuddyBotModel {
public:
    /// A new companion object for a companion's model key, with a context of its own.
    class Factory : public IFactory<Ref<BuddyBotTinkrel>(Protos::Tinkrel::Tinkrel)> {};
    class FactoryImpl;

    /// Where the container puts the model key that a companion object is made for.
    static constexpr const char* TINKREL_ID = "BuddyTinkrel";

    static void Describe(TypeBuilder<BuddyBotTinkrel>& type);

    Protos::Tinkrel::Tinkrel Tinkrel() const { return m_tinkrelCharacter; }
    const Ref<CharacterModel>& Model() const { return m_model; }
    Ref<CharacterModel> GetCharacterModel() const override { return m_model; }

private:
    void Initialize();
    static Task<> Load(Ref<BuddyBotTinkrel> self, Protos::Tinkrel::Tinkrel tinkrel);

    Ref<CharacterModel> m_model;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IInventory> m_inventory;
    Ref<TinkrelFactory> m_tinkrelFactory;
    Ref<Transform> m_characterParentTransform;
    Protos::Tinkrel::Tinkrel m_tinkrelCharacter{};
};

/// Makes each companion object from its authored template, in a context of its own that knows its model key.
class BuddyBotTinkrel::FactoryImpl final : public BuddyBotTinkrel::Factory {
public:
    static void Describe(TypeBuilder<FactoryImpl>& type);

    Ref<BuddyBotTinkrel> Create(Protos::Tinkrel::Tinkrel tinkrel) override;

private:
    Ref<Container> m_container;
    Ref<BuddyBotTinkrel> m_prefab;
};

/// On the companion's template: binds the companion, where its model goes and the factory of map companion models.
class BuddyBotTinkrelInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<BuddyBotTinkrelInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<Transform> m_characterParentTransform;
    Ref<BuddyBotTinkrel> m_buddyBotTinkrel;
};

} // namespace Tavro
