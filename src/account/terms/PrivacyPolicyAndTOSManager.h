#pragma once

#include "account/api/player/PlayerPreferences.h"
#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"
#include "signals/LocalizationSignals.h"

namespace Tavro {

class AlertModalViewController;
class ILocalizationManager;
class IPlayerManager;
class IPlayerService;
class PrivacyAndTOSViewController;
class UIWindow;

/// Obtains the player's acceptance of the terms of use and then of the privacy policy, whichever are needed. A screen
/// whose texts have not arrived is not shown: the player is told so, and may try to download them again.
class PrivacyPolicyAndTOSManager final : public virtual Object,
                                         public ISignalListener<LocalizationStringBundlesDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<PrivacyPolicyAndTOSManager>& type);

    void OnSignalFired(const LocalizationStringBundlesDidUpdateSignal& signal) override;

    /// The callback hears true once all that was asked for is accepted. A refusal by the server reports false
    /// and asks again, so a later true may follow.
    void RequestUserAcceptance(bool needsPrivacyAcceptance, bool needsTOSAcceptance, Callback<void(bool)> onComplete);

    void AcceptTermsOfUse();
    void AcceptPrivacyPolicy();
    /// One of its screens, or its alert that the texts are missing, is open or still closing.
    bool IsShowing() const { return m_viewController || m_textsMissingAlert; }

    /// What the terms screen's opt-in leaves the player with.
    static PlayerPreferences DefaultPreferences(bool emailMarketingIsEnabled);

private:
    using Show = void (PrivacyPolicyAndTOSManager::*)();

    void ShowTermsOfUse();
    void ShowPrivacyPolicy();
    void Complete(bool didAccept);
    bool HasTexts(std::initializer_list<const std::string*> ids) const;
    /// The text of the id, or the English one while the texts are missing.
    std::string TextOr(const std::string& id, const char* untranslated) const;
    void TellTextsMissing(Show show);
    /// Shows the screen again once the texts that failed have been downloaded again, or have failed again.
    static Task<> RetryTexts(Ref<PrivacyPolicyAndTOSManager> self, Show show);

    std::string m_privacyPolicyTitleStringID = "ID_LEGAL_PRIVACY_POLICY_TITLE";
    std::string m_privacyPolicyBodyStringID = "ID_LEGAL_PRIVACY_POLICY_BODY";
    std::string m_privacyPolicyButtonStringID = "ID_LEGAL_PRIVACY_POLICY_BUTTON";
    std::string m_termsOfUseTitleStringID = "ID_LEGAL_TERMS_OF_USE_TITLE";
    std::string m_termsOfUseBodyStringID = "ID_LEGAL_TERMS_OF_USE_BODY";
    std::string m_termsOfUseButtonStringID = "ID_LEGAL_TERMS_OF_USE_BUTTON";

    Ref<UIWindow> m_uiWindow;
    Ref<IPlayerService> m_playerService;
    Ref<IPlayerManager> m_playerManager;
    Ref<ILocalizationManager> m_localizationManager;

    bool m_needsPrivacyAcceptance = false;
    bool m_needsTermsOfUseAcceptance = false;
    Ref<PrivacyAndTOSViewController> m_viewController;
    Ref<AlertModalViewController> m_textsMissingAlert;
    Callback<void(bool)> m_onDidAcceptPolicies;
    bool m_isRetryingTexts = false;
};

} // namespace Tavro
