/*
 * Collects player templates that arrive one at a time and answers questions about levels,
 * experience and quorite limits from them. The setters fill the maps and ids, and the getters read
 * whatever has come so far, so an answer can change as templates arrive. A template missing from
 * the maps is no error: lookups return null and the amounts and levels fall back to fixed values.
 */
#pragma once

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "core/api/config/FindValue.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The player templates, as the template service fills them.
class PlayerGameMasterTemplates final : public IPlayerGameMasterTemplates {
public:
    const OrderedMap<Protos::Common::QuoriteType, int32_t>& MaxQuoriteSettings() const override
    {
        return m_maxQuoriteSettings;
    }
    const OrderedMap<Track, PlayerProgressionData>& PlayerLevelXPRequirements() const override
    {
        return m_playerLevelXPRequirements;
    }
    const std::string& PrivacyPolicyID() const override { return m_privacyPolicyID; }
    const std::string& TermsOfUseId() const override { return m_tosID; }

    int32_t GetMaxQuoriteAmount(Protos::Common::QuoriteType quoriteType) const override
    {
        const int32_t* amount = m_maxQuoriteSettings.TryGet(quoriteType);
        // An amount that was not set reads as 0, just like one set to 0; MaxQuoriteSettings tells
        // the two apart.
        return amount ? *amount : 0;
    }

    std::optional<int64_t> TryGetRequiredXPForLevel(Track trackType, int32_t desiredLevel) const override
    {
        // The first level needs nothing, whether or not the track's template has arrived.
        if (const PlayerProgressionData* track = TryGetProgressionData(trackType))
            return track->TryGetRequiredXPForLevel(desiredLevel);
        // An empty track answers by the same rule as a loaded one, so the first level needs no
        // special case here.
        return PlayerProgressionData().TryGetRequiredXPForLevel(desiredLevel);
    }

    const PlayerProgressionData* TryGetProgressionDataForCharacter(Protos::Common::Character character) const override
    {
        return FindValue(m_playerLevelXPRequirements, [&](const auto& track) { return track.Character == character; });
    }

    const PlayerProgressionData* TryGetProgressionData(Track trackType) const override
    {
        // The pointer leads to the stored entry, so do not keep it past a later SetRequiredXP for
        // the same track.
        return m_playerLevelXPRequirements.TryGet(trackType);
    }

    int32_t GetMaxLevel(Track trackType) const override
    {
        const PlayerProgressionData* track = TryGetProgressionData(trackType);
        // Each required-XP entry stands for one level above the starting one, so 49 entries give
        // the starting level plus 49. An unknown track has level 1 only.
        return track ? int32_t(track->RequiredXPs.size()) + PlayerProgressionData::REQUIRED_XP_STARTING_LEVEL : 1;
    }

    void SetMaxQuorite(Protos::Common::QuoriteType quoriteType, int32_t amount)
    {
        m_maxQuoriteSettings[quoriteType] = amount;
    }
    void SetPrivacyPolicyID(const Protos::Settings::PrivacyPolicyTemplateProto& proto)
    {
        m_privacyPolicyID = proto.TemplateId;
    }
    void SetTOSID(const Protos::Settings::TermsOfUseTemplateProto& proto) { m_tosID = proto.StringTemplateId; }

    void SetRequiredXP(const Protos::Settings::PlayerProgressionTemplateProto& proto)
    {
        PlayerProgressionData track{proto.TrackType, proto.Character(), proto.RequiredXp, proto.IsPlayer(),
                                    proto.Enabled};
        for (const auto& level : proto.Level)
            track.Levels.push_back({level.UpgradePointsAcquired});
        // The track is built anew and replaces the stored one, so a template that arrives twice
        // does not double its Levels.
        m_playerLevelXPRequirements[proto.TrackType] = std::move(track);
    }

private:
    OrderedMap<Track, PlayerProgressionData> m_playerLevelXPRequirements;
    OrderedMap<Protos::Common::QuoriteType, int32_t> m_maxQuoriteSettings;
    std::string m_privacyPolicyID;
    std::string m_tosID;
};

} // namespace Tavro
