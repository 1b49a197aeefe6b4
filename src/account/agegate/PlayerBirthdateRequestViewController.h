#pragma once

#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class TextField;
}

namespace Nerin {
class Halvorn;
class UITextView;
} // namespace Nerin

namespace Tavro {

class CharacterModel;
class ICharacterModelSettings;
class IPlayerManager;
class UIButton;
class UICharacterPrefabArchive;
struct BirthdateChangeDidFailSignal;
struct BirthdateDidChangeSignal;

/// The tutorial's birthday screen: the hero asks, the player types anything, and the story goes on. The typed text is
/// neither checked nor kept; the age gate has the real date.
class PlayerBirthdateRequestViewController final : public UIViewController,
                                                   public ISignalListener<BirthdateDidChangeSignal>,
                                                   public ISignalListener<BirthdateChangeDidFailSignal> {
public:
    static constexpr const char* DESCRIPTION = "Use Input MM/DD/YY";

    static void Describe(TypeBuilder<PlayerBirthdateRequestViewController>& type);

    void OnChangeBirthdateDidConfirm();
    void SetConfirmButtonActive(bool isActive);
    void SetDismissButtonActive(bool isActive);

    void OnSignalFired(const BirthdateDidChangeSignal& signal) override;
    void OnSignalFired(const BirthdateChangeDidFailSignal& signal) override;

protected:
    void ConfigureViews() override;
    void ViewWillUnload() override;
    void BackDismiss() override;

private:
    Task<> SetupModel();
    Routine TakeShownModel();
    void FireTrigger(const std::string& trigger) const;
    void UpdateCharacterLimit(const std::string& input);
    /// As the server's date is written, whose length the counter measures against.
    static std::string ShortDate();

    Ref<Nerin::Halvorn> m_halvorn;
    Ref<TextField> m_inputField;
    Ref<Nerin::UITextView> m_characterLimitTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<UIButton> m_birthdateConfirmButton;
    Ref<UIButton> m_dismissButton;
    Ref<UICharacterPrefabArchive> m_uiCharactersArchive;
    Ref<ICharacterModelSettings> m_characterModelSettings;
    Ref<IPlayerManager> m_playerManager;
    Ref<CharacterModel> m_characterModel;
    std::string m_triggerEmote;
    std::string m_triggerDetails;
};

} // namespace Tavro
