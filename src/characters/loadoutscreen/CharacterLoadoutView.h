#pragma once

#include "engine/routine/Task.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/kit/UIView.h"

namespace Tavro {

class CharacterFactory;
class CharacterLoadoutHero;
class Halvorn;
class ICharacterModelSettings;
class TinkrelFactory;

/// A loadout's robot with its companions, shown inside a screen through a 3-D view.
class CharacterLoadoutView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<CharacterLoadoutView>& type);

    /// Starts building the hero and returns at once.
    void ConfigureView(std::shared_ptr<const ICharacterLoadout> loadout);

private:
    static Task<> Build(Ref<CharacterLoadoutView> self, std::shared_ptr<const ICharacterLoadout> loadout);

    Ref<CharacterLoadoutHero> m_heroPrefab;
    Ref<Halvorn> m_loadoutHalvorn;
    Ref<CharacterFactory> m_characterFactory;
    Ref<TinkrelFactory> m_tinkrelFactory;
    Ref<ICharacterModelSettings> m_characterModelSettings;
    Ref<CharacterLoadoutHero> m_loadoutInstance; ///< Made on first use.
};

} // namespace Tavro
