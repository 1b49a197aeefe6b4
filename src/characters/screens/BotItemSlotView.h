/*
 * Declares a button that carries the data of the socket it draws, so a tap handler can read the
 * slot, its loadout template and the robot back from the view. ConfigureSlot sets all three
 * together, and the accessors hold default values until it has run.
 */
#pragma once

#include "engine/routine/Task.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/controls/UIButton.h"

namespace Engine {
class Animator;
class Image;
class ParticleSystem;
} // namespace Engine
namespace Nerin {
class UITextView;
}

namespace Tavro {

class BoostCoreSlotIconAssetArchive;
class BoostCoreUIView;
class ICharacterModItemRestrictionTemplates;
class ICharacterModItemSlotTemplates;
class ICharacterModItemTemplates;
class RankIconAssetArchive;
class UIPipsView;
class UIViewFactory;
struct CharacterModItemSlotTemplate;

/// One boost-core socket of a robot: locked, waiting for activation with its cost, empty with the kind of core it
/// takes, or holding a core with its rarity and, for a fragment, its uses left.
class BotItemSlotView final : public UIButton {
public:
    using Restriction = Protos::CharacterLoadout::CharacterModItemSlotRestriction;

    static void Describe(TypeBuilder<BotItemSlotView>& type);

    // Replaces everything shown and stored, and may turn input off if the slot is locked.
    void ConfigureSlot(Protos::Common::Character character, CharacterModItemSlot slot,
                       CharacterLoadoutTemplate::ModItemSlot loadoutSlotTemplate);
    void PlaySelectedAnimation();
    // Holds one callback at a time; it runs at the animation's end, at most once, and is lost if
    // the slot is configured again before then.
    void PlayBreakingAnimation(Callback<> callback);
    /// From the breaking animation's end.
    void OnBreakingAnimationDidFinish();

    // Refers to the view's own copy, so its contents change with the next ConfigureSlot; copy it
    // to keep the old slot.
    const CharacterModItemSlot& Slot() const { return m_slot; }
    const CharacterLoadoutTemplate::ModItemSlot& LoadoutSlotTemplate() const { return m_loadoutSlotTemplate; }
    Protos::Common::Character Character() const { return m_character; }
    /// Unset when the socket has no template.
    Restriction SlotRestriction() const;

private:
    void ShowItem();
    void ShowEmpty();
    void ApplyUnlockCondition();
    static Task<void> ShowRankIcon(Ref<BotItemSlotView> self, Ref<Image> image, int32_t rank);
    static Task<void> ShowEmptySlotIcon(Ref<BotItemSlotView> self, Restriction restriction);

    Ref<ParticleSystem> m_selectedParticles;
    Ref<SceneObject> m_plusSceneNode;
    Ref<SceneObject> m_lockSceneNode;
    Ref<SceneObject> m_itemContainerSceneNode;
    Ref<Transform> m_itemContainerRootRectTransform;
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UITextView> m_slotRankTextView;
    // Rarity of the core held, hidden while the socket is empty.
    Ref<Image> m_equippedRankIcon;
    // Level of the socket itself, whether or not it holds a core.
    Ref<Image> m_slotRankIcon;
    std::vector<Ref<SceneObject>> m_costSceneNodes;
    Ref<UIPipsView> m_pipsView;
    Ref<Nerin::UITextView> m_costTextView;
    Ref<Animator> m_animator;
    Ref<Image> m_emptySlotImage;
    Ref<BoostCoreUIView> m_boostCoreView; ///< Made by the first core shown.
    Ref<BoostCoreSlotIconAssetArchive> m_slotIconArchive;
    Ref<RankIconAssetArchive> m_rankIconAssetArchive;
    Ref<ICharacterModItemTemplates> m_modItemTemplates;
    Ref<ICharacterModItemSlotTemplates> m_modItemSlotTemplates;
    Ref<ICharacterModItemRestrictionTemplates> m_modItemRestrictionTemplates;
    Ref<UIViewFactory> m_viewFactory;
    // Default trigger names, which the layout may override through Describe.
    std::string m_breakingAnimationTriggerName = "Break";
    std::string m_resetAnimationTriggerName = "Reset";
    std::string m_slotViewStringId = "ID_TITLE_SLOT_RANK";

    Protos::Common::Character m_character{};
    CharacterModItemSlot m_slot;
    CharacterLoadoutTemplate::ModItemSlot m_loadoutSlotTemplate;
    // Borrowed from the slot templates, not owned; looked up anew by ConfigureSlot and null when
    // there is no entry.
    const CharacterModItemSlotTemplate* m_slotTemplate = nullptr;
    // Empty unless a break is waiting for its end event.
    Callback<> m_breakingAnimationCallback;
};

} // namespace Tavro
