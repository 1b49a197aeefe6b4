/*
 * Declares the scene components with which a player links and unlinks sign-in providers. A row
 * pairs a switch with a line of account text, and the list widget holds the rows together with the
 * services and the confirmation modal it works with. A flip travels upwards as a callback that
 * carries the new value and the provider type, the same two arguments that the list's own Toggle
 * takes. Setup is asynchronous: the list's Initialize returns a future, so a caller has to wait
 * for it or handle its failure.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "foundation/promises/Future.h"
#include "platform/social/core/AccountServices.h"
#include "platform/social/core/PlayerProfileDetails.h"
#include "platform/social/core/ServiceLocator.h"

#include <memory>
#include <vector>

namespace Engine {
// Used below only as arguments of Ref, so a forward declaration is enough and includers don't pull
// in the engine's widget headers.
class Drawable;
class Toggle;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Veltrix::Platform::Auth {
class ITokenProviderService;
}

namespace Veltrix::Platform::CrossGameSocial {

class AccountLinkHelperService;
class AccountLinkManager;
class ConfirmModalController;
class DynamicHeightController;
class ErrorControllerManager;
class InputEventService;
class LocalizedText;

/// A provider's name and the e-mail of the login linked with it.
class AccountInfoDisplay final : public Component {
public:
    static void Describe(TypeBuilder<AccountInfoDisplay>& type);

    // The provider is no parameter here; what comes in is the link state and the account's name.
    void Initialize(const ServiceLocator& serviceLocator, bool isLinked, const std::string& accountName);
    /// An empty name hides the line.
    void SetupAccountName(const std::string& accountName);
    void SetAccountTextVisible(bool visible);

private:
    Ref<LocalizedText> m_accountProvider;
    Ref<Nerin::UITextView> m_accountText;
};

/// The switch of one provider: linked or not, coloured and labelled to match.
class LinkAccountToggle final : public Component {
public:
    static void Describe(TypeBuilder<LinkAccountToggle>& type);

    using FlipCallback = Callback<void(bool, ProviderType)>;

    // Takes the provider type along with the state, because the callback has to say which provider
    // was flipped.
    void Initialize(const ServiceLocator& serviceLocator, bool isLinked, ProviderType type, FlipCallback onToggle);
    void SetLinkStatus(bool linked);
    /// Sets the switch without telling anyone, and colours it.
    void SetVisualStatus(bool linked);
    void SetKey(bool linked);
    /// The switch's change event.
    void Toggle(bool value);
    bool IsOn() const;

private:
    // Written with its namespace because this class has a method named Toggle, which hides the
    // engine's type inside the class.
    Ref<Engine::Toggle> m_toggle;
    Color m_onColor = Color::White();
    Color m_offColor = Color::Gray();
    Ref<LocalizedText> m_linkStatus;
    // Two keys, one for each link state, share the single m_linkStatus label.
    std::string m_linkedKey;
    std::string m_notLinkedKey;
    Ref<Drawable> m_toggleBackground;
    Ref<Drawable> m_checkmark;

    FlipCallback m_onToggle;
    // NONE stands until a provider is set.
    ProviderType m_providerType = ProviderType::NONE;
};

/// One provider's row.
class LinkAccountItem final : public Component {
public:
    static void Describe(TypeBuilder<LinkAccountItem>& type);

    // No provider among the parameters: the row has its own field for it, and the callback has the
    // type the switch expects.
    void Initialize(const ServiceLocator& serviceLocator, bool linked, const std::string& accountName,
                    LinkAccountToggle::FlipCallback onToggle);
    void UpdateLinkStatus(bool linked, const std::string& accountName);
    ProviderType GetProviderType() const { return m_providerType; }
    // Returns a reference to the row's own field, not a copy; a caller that must outlive the row
    // should copy the Ref.
    const Ref<LinkAccountToggle>& GetToggle() const { return m_toggle; }

private:
    ProviderType m_providerType = ProviderType::NONE;
    Ref<LinkAccountToggle> m_toggle;
    Ref<AccountInfoDisplay> m_accountInfo;
};

/// The sign-in providers the player can link, which of them are linked, and the switches that link and unlink them.
class LinkAccountWidget final : public Component {
public:
    static void Describe(TypeBuilder<LinkAccountWidget>& type);

    static constexpr const char* UNLINK_ACCOUNT_TITLE_KEY = "veltrix_profile_unlink_account_title";
    static constexpr const char* UNLINK_ACCOUNT_DESC_KEY = "veltrix_profile_unlink_account_description";
    static constexpr const char* UNLINK_ACCOUNT_CONFIRM_KEY = "veltrix_profile_unlink_account_confirm";
    static constexpr const char* UNLINK_ACCOUNT_CANCEL_KEY = "veltrix_profile_cancel";
    static constexpr const char* REMOVE_ACTIVE_PROVIDER_ERROR_KEY = "remove_current_provider_error_message";
    static constexpr const char* GET_PROVIDERS_ERROR_KEY = "get_providers_error_message";

    /// Fails when the linked logins cannot be read.
    Promises::Future<> Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent);
    void Toggle(bool value, ProviderType type);
    /// Withdraws the link manager from the locator.
    void Dispose();

    const Ref<DynamicHeightController>& GetDynamicHeightController() const { return m_dynamicHeightController; }
    const std::vector<Ref<LinkAccountItem>>& Items() const { return m_linkAccountItems; }
    const Ref<ConfirmModalController>& UnlinkConfirmation() const { return m_confirmUnlinkController; }

private:
    void Redraw(const PlayerLoginDetails& details);
    // Static, so it answers from the details passed in and not from state the widget keeps.
    static const ProviderLoginDetail* LoginOf(const PlayerLoginDetails& details, ProviderType type);
    void Link(ProviderType type);
    void Unlink(ProviderType type);

    // Templates, as opposed to m_linkAccountItems below, which holds the rows handed out by
    // Items().
    std::vector<Ref<LinkAccountItem>> m_linkAccountItemPrefabs;
    Ref<Transform> m_itemParent;
    Ref<ConfirmModalController> m_confirmUnlinkPrefab;
    Ref<LocalizedText> m_title;
    Ref<LocalizedText> m_linkAccountTip;
    Ref<AccountLinkManager> m_accountLinkManager;
    Ref<DynamicHeightController> m_dynamicHeightController;

    // Kept by value, so it stays usable after the reference given to Initialize is gone.
    ServiceLocator m_serviceLocator;
    Ref<Transform> m_modalParent;
    // A shared_ptr can be declared on an incomplete type, so the forward declaration above
    // suffices here.
    std::shared_ptr<AccountLinkHelperService> m_accountLinkHelperService;
    Ref<Auth::ITokenProviderService> m_tokenProviderService;
    Ref<CrossGameSocial::InputEventService> m_inputEventService;
    Ref<ErrorControllerManager> m_errorControllerManager;
    // The live modal that UnlinkConfirmation() returns; m_confirmUnlinkPrefab is the template.
    Ref<ConfirmModalController> m_confirmUnlinkController;
    std::vector<Ref<LinkAccountItem>> m_linkAccountItems;
};

} // namespace Veltrix::Platform::CrossGameSocial
