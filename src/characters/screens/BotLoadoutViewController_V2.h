/*
 * Declares a loadout screen for one robot on top of the shared loadout controller. Prepare takes
 * the robot and a function that yields the lobby start time. The view hooks, the update hook and
 * two signal overloads are its entry points, and the private Configure methods split the drawing
 * into data, XP and health. The last known health figures are held as members beside the views.
 */
#pragma once

#include "inventory/api/records/IItemInventoryRecord.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "widgets/loadout/LoadoutViewController_V2.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

// These types appear here as Ref handles or references to them, so forward declarations do; code
// that calls into them needs their full headers.
class AudioAssetManager;
class CharacterHalvorn;
class IEffectPopupController_Map;
class TimerView;
class UIButton;
class UIProgressBarView_V2;

/// The overview of a robot's loadout, which the rest of the game opens: the model, level, XP and health, the
/// countdown to a raid lobby's start, and ways to the robot's profile and to a repair.
class BotLoadoutViewController_V2 final
    : public LoadoutViewController_V2,
      public IBotLoadoutScreen,
      public ISignalListener<CharacterLoadoutDidUpdateSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>> {
public:
    static void Describe(TypeBuilder<BotLoadoutViewController_V2>& type);

    void Prepare(Protos::Common::Character character, LobbyStartTimeFunc getLobbyStartTimeFunc) override;

    // One overload for each ISignalListener base; the signal's type picks which one runs.
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal) override;

    // Gives a reference to the member itself, so a caller that outlives the screen must copy the
    // Ref.
    const Ref<CharacterHalvorn>& BotHalvorn() const { return m_botHalvorn; }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;
    void ConfigureBotData();
    void ConfigureXP();
    void ConfigureHealth();
    void OnBotInfoTapped();
    void OnHealTapped();
    void OnHealItemSelected(const std::shared_ptr<IItemInventoryRecord>& record);

    std::string m_itemsEmptyListTextID = "ID_MODAL_HEALING_ITEMS_EMPTY_LIST";
    Ref<UIButton> m_botInfoButton;
    Ref<UIButton> m_healButton;
    Ref<UIProgressBarView_V2> m_xpProgressBar;
    Ref<UIProgressBarView_V2> m_HealthProgressBar;
    Ref<Nerin::UITextView> m_levelTextView;
    Ref<CharacterHalvorn> m_botHalvorn;
    Ref<TimerView> m_countdownTimer;
    Ref<IEffectPopupController_Map> m_effectPopupController;
    Ref<AudioAssetManager> m_audioAssetManager;
    // The three health values start out holding zero, not empty, so has_value() is true from
    // construction on.
    std::optional<float> m_currentBotHealthRatio = 0;
    std::optional<float> m_currenBotHealth = 0;
    std::optional<float> m_botMaxHealth = 0;
};

} // namespace Tavro
