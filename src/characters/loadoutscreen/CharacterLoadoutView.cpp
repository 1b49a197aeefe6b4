/*
 * Shows a loadout's hero in a 3-D view on screen. ConfigureView makes the hero once and ties it to
 * the view, then Build fills it and starts the robot's pose when its model is ready.
 */
#include "characters/loadoutscreen/CharacterLoadoutView.h"

#include "characters/api/models/ICharacterModelSettings.h"
#include "characters/loadoutscreen/CharacterLoadoutHero.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "robots/models/CharacterFactory.h"
#include "robots/models/CharacterModel.h"
#include "robots/tinkrels/TinkrelFactory.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/halvorn/Halvorn.h"

namespace Tavro {

void CharacterLoadoutView::Describe(TypeBuilder<CharacterLoadoutView>& type)
{
    using Self = CharacterLoadoutView;
    type.Field<&Self::m_heroPrefab>()
        .Field<&Self::m_loadoutHalvorn>()
        .Inject(&Self::m_characterFactory)
        .Inject(&Self::m_tinkrelFactory, Optional)
        .Inject(&Self::m_characterModelSettings, Optional);
}

void CharacterLoadoutView::ConfigureView(std::shared_ptr<const ICharacterLoadout> loadout)
{
    // A null loadout leaves whatever is on show untouched.
    if (!loadout)
        return;
    // Later calls reuse the hero, whose own Configure clears the former models first.
    if (!m_loadoutInstance) {
        m_loadoutInstance = Instantiate(m_heroPrefab);
        ComponentExtensions::ConfigureHalvorn(*this, *m_loadoutHalvorn, *m_loadoutInstance);
    }
    [[maybe_unused]] const auto building = Build(Ref(this), std::move(loadout));
}

Task<> CharacterLoadoutView::Build(Ref<CharacterLoadoutView> self, std::shared_ptr<const ICharacterLoadout> loadout)
{
    co_await CharacterLoadoutHero::Configure(self->m_loadoutInstance, loadout, self->m_characterFactory,
                                             self->m_tinkrelFactory);
    // The view or its hero may have been destroyed while the models were loading.
    if (!self || !self->m_loadoutInstance)
        co_return;
    const Ref<CharacterModel> model = self->m_loadoutInstance->Model();
    std::string trigger;
    // The pose is an extra: without a model, an animator, the settings or a trigger name, the
    // robot just keeps its default animation.
    if (model && model->Animator() && self->m_characterModelSettings
        && self->m_characterModelSettings->TryGetUITriggerName(CharacterModelUIState::PreCombat, trigger))
        model->Animator()->SetTrigger(trigger);
}

} // namespace Tavro
