/*
 * Plays a loot box from tap to exit and fills the slots that show its rewards. LootBox maps tap
 * counts to animations and asks the director controller for the exit timeline, while the
 * controller passes the intro's end and the opening back to the box. The factory loads a box's
 * prefab before it instantiates it. Reward slots choose the layout that fits a reward's type, with
 * a default for the rest.
 */
#include "widgets/lootbox/LootBox.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/rewards/IRewardIconRepository.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void LootBoxAnimation::Describe(TypeBuilder<LootBoxAnimation>& type)
{
    type.Field<&LootBoxAnimation::m_taps>();
}

void LootBoxPlayableDirectorController::Describe(TypeBuilder<LootBoxPlayableDirectorController>& type)
{
    type.Field<&LootBoxPlayableDirectorController::m_director>()
        .Field<&LootBoxPlayableDirectorController::m_exitPlayableAsset>()
        .Method<&LootBoxPlayableDirectorController::OnIntroDidComplete>()
        .Method<&LootBoxPlayableDirectorController::OnLootBoxDidOpen>();
}

void LootBoxPlayableDirectorController::OnAwake()
{
    // The box is looked up on this component's own object. The two forwarding methods below do
    // nothing if none is there.
    m_lootBox = GetComponent<LootBox>();
}

void LootBoxPlayableDirectorController::PlayExitTimeline()
{
    // The exchange sets the flag and returns its old value, so only the first call starts the exit
    // and further taps do not restart it. Without a director the flag is left alone.
    if (!m_director || std::exchange(m_isPlayingExit, true))
        return;
    // The exit asset has to replace the current one before Play, which would otherwise run the
    // earlier timeline.
    m_director->SetAsset(m_exitPlayableAsset);
    m_director->Play();
}

void LootBoxPlayableDirectorController::OnIntroDidComplete()
{
    if (m_lootBox)
        m_lootBox->IntroCompleted();
}

void LootBoxPlayableDirectorController::OnLootBoxDidOpen()
{
    if (m_lootBox)
        m_lootBox->Opened();
}

void LootBox::Describe(TypeBuilder<LootBox>& type)
{
    type.Field<&LootBox::m_animator>(Optional)
        .Field<&LootBox::m_mainCamera>()
        .Field<&LootBox::m_tapsRequired>()
        .Field<&LootBox::m_directorController>()
        .Field<&LootBox::m_itemStaggerDelaySeconds>()
        .Field<&LootBox::m_itemTextDelaySeconds>()
        .Field<&LootBox::m_tempRelicIcon>(Optional)
        .Field<&LootBox::m_tempEncryptedCartridgeSprite>(Optional)
        .Inject(&LootBox::m_rewardIcons)
        .Method<&LootBox::IntroCompleted>()
        .Method<&LootBox::Opened>();
}

void LootBox::OnAwake()
{
    // With an animator the search covers its object and the children. Without one it covers only
    // the box's own object, and the animations are given no animator.
    const SceneObject& root = m_animator ? m_animator->GetSceneObject() : GetSceneObject();
    m_animations =
        m_animator ? root.GetComponentsInChildren<LootBoxAnimation>(true) : root.GetComponents<LootBoxAnimation>();
    for (const Ref<LootBoxAnimation>& animation : m_animations) {
        if (m_animator)
            animation->SetAnimator(m_animator);
        // Keyed by tap count for the lookup in TriggerAnimation. If two animations name the same
        // count, the later one takes the entry, while m_animations still holds both.
        m_cachedAnimations[animation->Taps()] = animation;
    }
}

void LootBox::TriggerAnimation(uint32_t tap)
{
    // A box that requires no taps ignores them altogether.
    if (m_tapsRequired == 0)
        return;
    if (const auto found = m_cachedAnimations.find(tap); found != m_cachedAnimations.end())
        found->second->Play();
    // The exit depends on how many animations there are, not on m_tapsRequired. With three
    // animations for taps 1, 2 and 3, the first two taps only play theirs, and the third plays its
    // own and then starts the exit.
    if (tap >= m_animations.size() && m_directorController)
        m_directorController->PlayExitTimeline();
}

void LootBoxFactoryImpl::Describe(TypeBuilder<LootBoxFactoryImpl>& type)
{
    type.Inject(&LootBoxFactoryImpl::m_container).Inject(&LootBoxFactoryImpl::m_assetArchive);
}

Task<Ref<LootBox>> LootBoxFactoryImpl::Create(LootBoxID type, Ref<Transform> parentTransform)
{
    const Ref<SceneObject> prefab = co_await m_assetArchive->GetAsync(type);
    // A type without a prefab gives a null box, so callers have to test the result.
    if (!prefab) {
        LogWarning("Couldn't find prefab for LootBox '{}'", type.ToString());
        co_return nullptr;
    }
    const Ref<SceneObject> box = m_container->Instantiate(prefab, parentTransform);
    co_return box->GetComponent<LootBox>();
}

void ItemConfig::Describe(TypeBuilder<ItemConfig>& type)
{
    type.Field<&ItemConfig::RewardType>()
        .Field<&ItemConfig::RootSceneNode>(Optional)
        .Field<&ItemConfig::SpriteRenderer>(Optional);
}

void LootBoxRewardItemSlot::Describe(TypeBuilder<LootBoxRewardItemSlot>& type)
{
    type.Field<&LootBoxRewardItemSlot::m_configs>().Field<&LootBoxRewardItemSlot::m_defaultConfig>();
}

void LootBoxRewardItemSlot::Show(const ItemConfig& config, bool isShown, const Ref<Sprite>& icon)
{
    // The node and the renderer are both optional, so a config may switch an object, draw an icon
    // or do both.
    if (config.RootSceneNode)
        config.RootSceneNode->SetActive(isShown);
    // A hidden config keeps its old sprite, since nobody sees it.
    if (isShown && config.SpriteRenderer)
        config.SpriteRenderer->SetSprite(icon);
}

void LootBoxRewardItemSlot::Configure(Tavro::RewardType rewardType, Ref<Sprite> icon)
{
    bool anyMatched = false;
    // The loop runs to the end even after a match, because configs left on by an earlier reward
    // must be switched off. Several configs of the same type all show.
    for (const ItemConfig& config : m_configs) {
        const bool matches = config.RewardType == rewardType;
        anyMatched = anyMatched || matches;
        Show(config, matches, icon);
    }
    // The default stands in only when nothing matched: with configs for types A and B, a reward of
    // type C hides both and shows the default.
    Show(m_defaultConfig, !anyMatched, icon);
    m_hasConfigured = true;
}

void LootBoxRewardItemSlot::OnEnable()
{
    // A slot enabled before Configure has run hides itself. Configure does not switch the slot's
    // own object back on, so that is left to the caller.
    if (!m_hasConfigured)
        GetSceneObject().SetActive(false);
}

void LootBoxRewardSlotButton::Describe(TypeBuilder<LootBoxRewardSlotButton>& type)
{
    type.Field<&LootBoxRewardSlotButton::m_quantityTextView>();
}

void LootBoxRewardSlotButton::Configure(Tavro::Reward reward, const std::string& itemName)
{
    // The amount is read before the reward is moved into the member on the next line. An amount of
    // 5 reads "x5".
    m_quantityTextView->SetText("x" + std::to_string(reward.Amount()));
    m_reward = std::move(reward);
    SetText(itemName);
}

} // namespace Tavro
