#pragma once

#include "account/api/progression/ProgressionReward.h"
#include "characters/api/screens/IBotScreens.h"
#include "inventory/api/rewards/LevelUpCompletion.h"
#include "inventory/api/rewards/Reward.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CharacterHalvorn;
class ICharacterLoadoutManager;
class IContactGameMasterTemplates;
class UIButton;

/// Tells the player that a robot has joined the roster, in its unlock pose, with a way to make it the buddy or to
/// open its profile.
class BotUnlockViewController final : public UIViewController,
                                      public IBotUnlockScreen,
                                      public ISignalListener<BuddyCharacterDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<BotUnlockViewController>& type);

    void Prepare(Protos::Common::Character character, LevelUpCompletion onFinishedCallback) override;

    using Nerin::UIViewController::Dismiss;
    /// Hands the sequence back an empty grant, then closes.
    void Dismiss() override;
    void OnSignalFired(const BuddyCharacterDidUpdateSignal& signal) override;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnOpenProfileTapped();
    void OnSetBuddyTapped();

    Protos::Common::Character m_character{};
    LevelUpCompletion m_onFinishedAction;
    Ref<UIButton> m_openProfileButton;
    Ref<UIButton> m_setBuddyBotButton;
    Ref<CharacterHalvorn> m_characterHalvorn;
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
};

} // namespace Tavro
