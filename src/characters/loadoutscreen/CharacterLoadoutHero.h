#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"
#include "robots/loadout/CharacterLoadout.h"

namespace Engine {
class Camera;
}

namespace Nerin {
class Halvorn;
}

namespace Tavro {

class CharacterFactory;
class CharacterModel;
class IInventory;
class ITinkrelGameMasterTemplates;
class TinkrelFactory;
struct PlayerPublicData;
struct PlayerSummary;

/// One companion on the arc in front of a loadout's robot.
class CharacterLoadoutHeroTinkrel final : public Component {
public:
    static void Describe(TypeBuilder<CharacterLoadoutHeroTinkrel>& type);

    /// Makes the companion's model and turns the view by the angle about its parent's position.
    static Task<> Configure(Ref<CharacterLoadoutHeroTinkrel> self, Protos::Tinkrel::Tinkrel tinkrel,
                            Ref<TinkrelFactory> factory, float rotationAngle);

    const Ref<CharacterModel>& Model() const { return m_tinkrelModel; }

private:
    Ref<TinkrelFactory> m_factory;
    Ref<CharacterModel> m_tinkrelModel;
};

/// The 3-D preview of a loadout: the robot's model, with its equipped companions on an arc in front of it.
class CharacterLoadoutHero final : public Component {
public:
    static constexpr Protos::Common::Character DEFAULT_CHARACTER = Protos::Common::Character::CHARACTER_BRENNIC;

    static void Describe(TypeBuilder<CharacterLoadoutHero>& type);

    static Task<> Configure(Ref<CharacterLoadoutHero> self, std::shared_ptr<const ICharacterLoadout> loadout,
                            Ref<CharacterFactory> characterFactory, Ref<TinkrelFactory> tinkrelFactory);
    static Task<> Configure(Ref<CharacterLoadoutHero> self, PlayerSummary summary,
                            Ref<CharacterFactory> characterFactory, Ref<TinkrelFactory> tinkrelFactory);
    /// Another player's buddy with its companions.
    static Task<> Configure(Ref<CharacterLoadoutHero> self, PlayerPublicData publicData,
                            Ref<CharacterFactory> characterFactory, Ref<TinkrelFactory> tinkrelFactory);
    static Task<> Configure(Ref<CharacterLoadoutHero> self, Protos::Common::Character character,
                            Ref<CharacterFactory> characterFactory, Ref<TinkrelFactory> tinkrelFactory);
    static Task<> Configure(Ref<CharacterLoadoutHero> self, Protos::Common::Character character,
                            std::vector<Protos::Tinkrel::Tinkrel> tinkrels, Ref<CharacterFactory> characterFactory,
                            Ref<TinkrelFactory> tinkrelFactory);

    void Cleanup();
    /// Degrees: even indexes to one side, odd ones to the other, centred on the robot.
    float GetRotationAngle(int index, int total) const;

    const Ref<CharacterModel>& Model() const { return m_characterModel; }
    const Ref<Camera>& GetCamera() const { return m_camera; }
    const std::vector<Ref<CharacterLoadoutHeroTinkrel>>& Tinkrels() const { return m_tinkrels; }

private:
    /// The model keys of the companions' current levels, for those that the inventory knows.
    std::vector<Protos::Tinkrel::Tinkrel> TinkrelKeys(const std::vector<Protos::Tinkrel::TinkrelV3Type>& types) const;

    Ref<CharacterModel> m_characterModel;
    Ref<Camera> m_camera;
    Ref<Transform> m_botRootTransform;
    Ref<Transform> m_tinkrelsRootTransform;
    Ref<CharacterLoadoutHeroTinkrel> m_tinkrelPrefab;
    float m_tinkrelRotationDelta = 22;
    float m_distanceBetweenTinkrelAndBot = 3.7f;
    Ref<IInventory> m_inventory;
    Ref<ITinkrelGameMasterTemplates> m_TinkrelsGMT;
    std::vector<Ref<CharacterLoadoutHeroTinkrel>> m_tinkrels;
};

namespace ComponentExtensions {

/// Points the 3-D view at a loadout's hero, filmed by the hero's own camera.
void ConfigureHalvorn(Component& caller, Nerin::Halvorn& view, CharacterLoadoutHero& hero);

} // namespace ComponentExtensions

} // namespace Tavro
