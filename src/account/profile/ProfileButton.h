/*
 * Connects the map's profile button to the signals that make it out of date. Two of the four
 * handlers are complete here: a changed profile picture and changed portrait templates both start
 * LoadPortrait again. The handlers for game master templates and for player progression are only
 * declared, as are the tap, level-up and XP fill steps. Level readiness is kept as a flag, so
 * callers can ask for it without working out the progression again.
 */
#pragma once

#include "account/api/profile/IProfileButton.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "inventory/api/InventorySignals.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "signals/TemplateSignals.h"
#include "ui/kit/UIView.h"

#include <optional>

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IAvatarPortraitTemplates;
class IInventory;
class IPlayerGameMasterTemplates;
class IPlayerManager;
class IRPCManager;
class SignalBus;
class ProfilePictureAssetArchive;
class UIWindow;
struct GameMasterTemplatesDidUpdateSignal;

/// The map's profile button: the player's portrait, level and XP towards the next one. When a level is ready it
/// levels up and hands out its rewards; otherwise it opens the player's profile.
class ProfileButton final : public Nerin::UIView,
                            public IProfileButton,
                            public ISignalListener<GameMasterTemplatesDidUpdateSignal>,
                            public ISignalListener<PlayerProgressionDidUpdateSignal>,
                            public ISignalListener<ProfilePictureDidChangeSignal>,
                            public ISignalListener<GameMasterTemplateDidUpdateSignal<IAvatarPortraitTemplates>> {
public:
    static constexpr const char* LEVEL_UP_READY = "LevelUpReady";

    static void Describe(TypeBuilder<ProfileButton>& type);

    void ProfileButtonTapped();
    void Tap(Callback<void()> nothingShown) override;
    bool LevelUpIsReady() const { return m_levelUpIsReady; }

    void OnSignalFired(const GameMasterTemplatesDidUpdateSignal& signal) override;
    void OnSignalFired(const PlayerProgressionDidUpdateSignal& signal) override;
    // The signal's content is ignored, because LoadPortrait gets the button itself and needs
    // nothing else from the caller. The returned task is not awaited, so the handler does not wait
    // for the picture.
    void OnSignalFired(const ProfilePictureDidChangeSignal& /*signal*/) override { LoadPortrait(this); }
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IAvatarPortraitTemplates>&) override
    {
        LoadPortrait(this);
    }

private:
    void OnStart() override;
    void OnEnable() override;
    void Refresh();
    void UpdateView(int32_t level, int64_t xp, int64_t current, int64_t next, bool isReady);
    Routine Fill();
    void LevelUp(Callback<void()> nothingShown);
    // Static with a Ref parameter, so the coroutine's frame holds its own reference to the button
    // instead of relying on a bare this pointer across a suspension.
    static Task<> LoadPortrait(Ref<ProfileButton> button);
    void SetAnimatorReady(bool isReady);

    Ref<Image> m_xpTrackProgress;
    Ref<Nerin::UITextView> m_levelText;
    float m_visuallyClippedDelta = 0;
    float m_lerpSpeed = 8;
    float m_progressEpsilon = 0.001f;
    Ref<Image> m_profileImage;
    Ref<Animator> m_animator;

    Ref<IInventory> m_inventory;
    Ref<IPlayerGameMasterTemplates> m_playerTemplates;
    Ref<IPlayerManager> m_playerManager;
    Ref<IRPCManager> m_rpcManager;
    Ref<ProfilePictureAssetArchive> m_profilePictureArchive;
    Ref<UIWindow> m_uiWindow;
    Ref<SignalBus> m_signalBus;

    float m_targetFillAmount = 0;
    bool m_levelUpIsReady = false;
    int32_t m_cachedLevel = 0;
    RoutineHandle m_fillRoutine;
    // Empty until a progression signal has been stored, so test it before reading.
    std::optional<PlayerProgressionDidUpdateSignal> m_playerProgressionDidUpdateSignal;
};

} // namespace Tavro
