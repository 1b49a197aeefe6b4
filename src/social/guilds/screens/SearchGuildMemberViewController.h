#pragma once

#include "engine/routine/Routine.h"
#include "social/api/guilds/GuildResults.h"
#include "ui/screens/UIViewController.h"

#include <memory>

namespace Engine {
class TextField;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IGuildsManager;
class ISocialService;
class ISocialSettings;
class ISocializablePlayer;
class PermissionsManager;
class UIButton;

/// Where a guild member types another player's codename and invites that player into the guild. It says how the
/// invitation went, then closes.
class SearchGuildMemberViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<SearchGuildMemberViewController>& type);

    void OnInviteDidTap();
    void OnInputDidChange(const std::string& text);
    /// The player's own friend code, in groups of four, goes to the clipboard.
    void OnFriendCodeDidTap();
    /// Asks before the server gives the player a new friend code.
    void OnChangeFriendCodeDidTap();
    /// Opens the camera's code reader once the camera may be used.
    void OnScanDidTap();
    /// Looks up the friend code in the field and offers to send that player a friend request.
    void InviteFriend();
    /// At the end of the frame, writes the typed code again in groups of four.
    Routine ValidateAndDashifyAfterDelay(std::string text);
    /// Starts that routine; content calls it by the routine's name, as a binding cannot start a routine itself.
    void StartValidateAndDashify(const std::string& text);
    const std::string& DashlessContent() const { return m_dashlessContent; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    void OnInvited(const std::string& codename, const InvitePlayerToGuildResult& result);
    void OnFriendFound(const std::string& code, const std::shared_ptr<ISocializablePlayer>& player);

    Ref<Nerin::UITextView> m_inputLabel;
    Ref<Engine::TextField> m_inputField;
    Ref<UIButton> m_inviteButton;
    int32_t m_friendCodeLength = 12;
    std::string m_playerCodeLabel = "ID_LABEL_GUILDS_SEND_GUILD_INVITE";
    std::string m_dashlessContent;
    Ref<IGuildsManager> m_guildsManager;
    Ref<ISocialSettings> m_socialSettings;
    Ref<ISocialService> m_socialService;
    Ref<PermissionsManager> m_permissionsManager;
};

} // namespace Tavro
