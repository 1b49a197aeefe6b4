#pragma once

#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "social/api/guilds/GuildData.h"
#include "social/api/guilds/IGuildsManager.h"

namespace Tavro {

class GuildsSettings;
class IInventory;
class IPlayerManager;
class SignalBus;
class VXGuildsService;

/// Keeps the player's guild for the screens: it sends the guild requests and applies each reply before the caller
/// hears of it. It fetches the guild after every login.
class GuildsManager final : public Component, public IGuildsManager, public ISignalListener<LoginDidSucceedSignal> {
public:
    static void Describe(TypeBuilder<GuildsManager>& type);

    const std::shared_ptr<std::vector<std::shared_ptr<GuildData>>>& GuildInvitesData() const override
    {
        return m_guildInvitesData;
    }
    const std::shared_ptr<GuildData>& CurrentGuild() const override { return m_currentGuild; }
    const GuildMemberData& PlayerGuildData() const override { return m_playerGuildData; }
    const std::vector<Protos::Guild::GuildPortrait>& UnlockedPortraits() const override { return m_unlockedPortraits; }
    bool InAGuild() const override { return m_inAGuild; }

    void CreateGuild(const GuildData& guildData, Callback<void(const CreateGuildResult&)> resultCallback) override;
    void GetGuild(Callback<void(const GetGuildResult&)> resultCallback) override;
    void SetGuildData(const GuildData& guildData, Callback<void(const SetGuildDataResult&)> resultCallback) override;
    void LeaveGuild(Callback<void(const LeaveGuildResult&)> resultCallback) override;
    void SetGuildPhoto(Protos::Guild::GuildPortrait portrait) override;
    void GuildInviteSent(const GuildMemberData& info) override;
    void InvitePlayerToGuild(const std::string& codename,
                             Callback<void(const InvitePlayerToGuildResult&)> resultCallback) override;
    void AcceptGuildInvite(const std::string& guildId,
                           Callback<void(const AcceptGuildInviteResult&)> resultCallback) override;

    void OnSignalFired(const LoginDidSucceedSignal& signal) override;

private:
    /// Replaces the current guild with the reply's and finds the player in it; a reply without a guild changes
    /// nothing.
    bool TakeGuild(const Protos::Common::ClientGuildProto* guild);

    Ref<SignalBus> m_signalBus;
    Ref<VXGuildsService> m_guildsService;
    Ref<IPlayerManager> m_playerManager;
    // The feature's settings and the player's items: no guild request reads them.
    Ref<GuildsSettings> m_guildsSettings;
    Ref<IInventory> m_inventory;
    std::shared_ptr<std::vector<std::shared_ptr<GuildData>>> m_guildInvitesData;
    std::shared_ptr<GuildData> m_currentGuild;
    GuildMemberData m_playerGuildData;
    bool m_inAGuild = false;
    std::vector<Protos::Guild::GuildPortrait> m_unlockedPortraits;
};

} // namespace Tavro
