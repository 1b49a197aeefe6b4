/*
 * Builds the 3-D preview of a robot and its companions. The Configure overloads reduce a loadout,
 * a player summary, public data or a bare character to one character and a list of model keys, and
 * the last overload does the building. That one clears the old models, awaits the robot, then
 * makes the companion views one by one and has each load its model and turn to its place on the
 * arc. The hero or a view can be destroyed during any of these waits, so self is tested again
 * before it is used.
 */
#include "characters/loadoutscreen/CharacterLoadoutHero.h"

#include "account/api/progression/PlayerPublicData.h"
#include "account/api/progression/PlayerSummary.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "inventory/api/IInventory.h"
#include "robots/models/CharacterFactory.h"
#include "robots/tinkrels/TinkrelFactory.h"
#include "robots/tinkrels/TinkrelInspectHelper.h"
#include "ui/api/util/ComponentExtensions.h"

#include <cmath>

namespace Tavro {

namespace {

/// The object and all under it, inactive ones too.
void SetLayerOfAll(Transform& root, int layer)
{
    root.GetSceneObject().SetLayer(layer);
    for (const Ref<Transform>& child : root.Children())
        SetLayerOfAll(*child, layer);
}

} // namespace

void CharacterLoadoutHeroTinkrel::Describe(TypeBuilder<CharacterLoadoutHeroTinkrel>& type)
{
    type.Inject(&CharacterLoadoutHeroTinkrel::m_factory, Optional);
}

Task<> CharacterLoadoutHeroTinkrel::Configure(Ref<CharacterLoadoutHeroTinkrel> self, Protos::Tinkrel::Tinkrel tinkrel,
                                              Ref<TinkrelFactory> factory, float rotationAngle)
{
    // Without a factory the view stays in place, but empty and not turned.
    if (!factory)
        co_return;
    const Ref<CharacterModel> model = co_await factory->Create(tinkrel, Ref(&self->GetTransform()), std::nullopt);
    if (!self)
        co_return;
    // Stored even when null, so Model() can return null after the wait has ended.
    self->m_tinkrelModel = model;
    if (const Ref<TinkrelInspectHelper> inspect =
            model ? model->GetComponentInChildren<TinkrelInspectHelper>() : nullptr)
        inspect->ConfigureForInspect(true);
    Transform& transform = self->GetTransform();
    const Ref<Transform> parent = transform.Parent();
    // Turning about the parent keeps the distance set by the hero: a view 3.7 in front stays 3.7
    // away and just moves along the arc. With no parent the turn is about the world origin.
    transform.RotateAround(parent ? parent->Position() : Vector3(), Vector3(0, 1, 0), rotationAngle);
    // The hero gave the view its layer before this call, and the model made since then has to take
    // it over too.
    if (model)
        SetLayerOfAll(model->GetTransform(), self->GetSceneObject().Layer());
}

void CharacterLoadoutHero::Describe(TypeBuilder<CharacterLoadoutHero>& type)
{
    using Self = CharacterLoadoutHero;
    // The code copes without two of the optional members: no Tinkrel prefab means no companions,
    // and no inventory means that TinkrelKeys finds none.
    type.Field<&Self::m_camera>("Camera")
        .Field<&Self::m_botRootTransform>()
        .Field<&Self::m_tinkrelsRootTransform>()
        .Field<&Self::m_tinkrelPrefab>(Optional)
        .Field<&Self::m_tinkrelRotationDelta>(Optional)
        .Field<&Self::m_distanceBetweenTinkrelAndBot>(Optional)
        .Inject(&Self::m_inventory, Optional)
        .Inject(&Self::m_TinkrelsGMT, Optional);
}

std::vector<Protos::Tinkrel::Tinkrel>
CharacterLoadoutHero::TinkrelKeys(const std::vector<Protos::Tinkrel::TinkrelV3Type>& types) const
{
    std::vector<Protos::Tinkrel::Tinkrel> keys;
    if (!m_inventory)
        return keys;
    // A type that the inventory doesn't know is skipped, so the result can be shorter than the
    // input. The arc is laid out from the result's size and has no gap: three types with one
    // unknown give two companions at 11 and -11 degrees.
    for (const auto type : types) {
        const auto data = m_inventory->GetTinkrelV3RecordTemplateData(type);
        if (!data)
            continue;
        // Record levels count from 1 and the template's from 0, so level 1 reads entry 0. A level
        // that the template lacks gives null and drops the companion.
        if (const auto* level = data->Template.GetLevel(data->Record.Level - 1))
            keys.push_back(level->AssetKey);
    }
    return keys;
}

Task<> CharacterLoadoutHero::Configure(Ref<CharacterLoadoutHero> self, std::shared_ptr<const ICharacterLoadout> loadout,
                                       Ref<CharacterFactory> characterFactory, Ref<TinkrelFactory> tinkrelFactory)
{
    std::vector<Protos::Tinkrel::TinkrelV3Type> types;
    for (const TinkrelSlot& slot : loadout->TinkrelSlots())
        types.push_back(slot.TinkrelType);
    co_await Configure(self, loadout->Character(), self->TinkrelKeys(types), std::move(characterFactory),
                       std::move(tinkrelFactory));
}

Task<> CharacterLoadoutHero::Configure(Ref<CharacterLoadoutHero> self, PlayerSummary summary,
                                       Ref<CharacterFactory> characterFactory, Ref<TinkrelFactory> tinkrelFactory)
{
    // A player without a buddy is shown with the default robot, still with the equipped
    // companions.
    const auto character = summary.BuddyCharacter.Exists ? summary.BuddyCharacter.Character : DEFAULT_CHARACTER;
    co_await Configure(self, character, self->TinkrelKeys(summary.EquippedTinkrels), std::move(characterFactory),
                       std::move(tinkrelFactory));
}

Task<> CharacterLoadoutHero::Configure(Ref<CharacterLoadoutHero> self, PlayerPublicData publicData,
                                       Ref<CharacterFactory> characterFactory, Ref<TinkrelFactory> tinkrelFactory)
{
    const auto& buddy = publicData.BuddyCharacter;
    // Public data can lack the buddy altogether, so its presence is tested before its Exists flag.
    // A missing companion list counts as an empty one.
    const auto character = buddy && buddy->Exists ? buddy->Character : DEFAULT_CHARACTER;
    co_await Configure(
        self, character,
        self->TinkrelKeys(publicData.EquippedTinkrels.value_or(std::vector<Protos::Tinkrel::TinkrelV3Type>())),
        std::move(characterFactory), std::move(tinkrelFactory));
}

Task<> CharacterLoadoutHero::Configure(Ref<CharacterLoadoutHero> self, Protos::Common::Character character,
                                       Ref<CharacterFactory> characterFactory, Ref<TinkrelFactory> tinkrelFactory)
{
    co_await Configure(self, character, {}, std::move(characterFactory), std::move(tinkrelFactory));
}

Task<> CharacterLoadoutHero::Configure(Ref<CharacterLoadoutHero> self, Protos::Common::Character character,
                                       std::vector<Protos::Tinkrel::Tinkrel> tinkrels,
                                       Ref<CharacterFactory> characterFactory, Ref<TinkrelFactory> tinkrelFactory)
{
    // Clearing comes before the factory check and the first wait, so the old robot is gone at
    // once, and a null factory leaves the hero empty.
    self->Cleanup();
    if (!characterFactory)
        co_return;
    const Ref<CharacterModel> model = co_await characterFactory->Create(character, self->m_botRootTransform);
    if (!self) {
        // The hero went while its robot was being made.
        if (model)
            Destroy(&model->GetSceneObject());
        co_return;
    }
    self->m_characterModel = model;
    const int total = int(tinkrels.size());
    for (int i = 0; i < total && self->m_tinkrelPrefab; ++i) {
        const Ref<CharacterLoadoutHeroTinkrel> view =
            Instantiate(self->m_tinkrelPrefab, Placement{.parent = self->m_tinkrelsRootTransform});
        Transform& transform = view->GetTransform();
        const Vector3 position = transform.LocalPosition();
        // Only the depth is replaced; x and y stay as in the prefab. This must come before the
        // turn in the view's Configure, which carries the offset round the arc.
        transform.SetLocalPosition(Vector3(position.x, position.y, self->m_distanceBetweenTinkrelAndBot));
        view->GetSceneObject().SetLayer(self->m_tinkrelsRootTransform->GetSceneObject().Layer());
        // Listed before its model is awaited, so that Cleanup can reach the view while the model
        // is still being made.
        self->m_tinkrels.push_back(view);
        co_await CharacterLoadoutHeroTinkrel::Configure(view, tinkrels[size_t(i)], tinkrelFactory,
                                                        self->GetRotationAngle(i, total));
        if (!self)
            co_return;
    }
    co_await NextFrame();
    // The model is tested again because a Cleanup during the skipped frame would have cleared it.
    if (self && self->m_characterModel)
        SetLayerOfAll(self->m_characterModel->GetTransform(), self->m_botRootTransform->GetSceneObject().Layer());
}

void CharacterLoadoutHero::Cleanup()
{
    if (m_characterModel) {
        Destroy(&m_characterModel->GetSceneObject());
        m_characterModel = nullptr;
    }
    // A view may have been destroyed on its own, so its Ref is tested before use.
    for (const Ref<CharacterLoadoutHeroTinkrel>& view : m_tinkrels) {
        if (view)
            Destroy(&view->GetSceneObject());
    }
    m_tinkrels.clear();
}

float CharacterLoadoutHero::GetRotationAngle(int index, int total) const
{
    const float sign = index % 2 == 0 ? 1.f : -1.f;
    // An odd total puts index 0 in the middle; an even one leaves the middle free by half a step.
    // With a delta of 22, three companions stand at 0, -22 and 22 degrees, and four at 11, -11, 33
    // and -33.
    const float step = total % 2 == 1 ? std::ceil(float(index) / 2) : float(index / 2) + 0.5f;
    return m_tinkrelRotationDelta * sign * step;
}

void ComponentExtensions::ConfigureHalvorn(Component& caller, Nerin::Halvorn& view, CharacterLoadoutHero& hero)
{
    ConfigureHalvorn(caller, view, Ref(&hero.GetSceneObject()), hero.GetCamera());
}

} // namespace Tavro
