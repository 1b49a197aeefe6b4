/*
 * Keeps a version number per tutorial in a plain list and looks it up by tutorial type. Until
 * SetVersions has run, GetVersion returns 0; a later call replaces the whole list.
 */
#pragma once

#include "account/api/ftue/IGlobalClientFtueVersionsSettings.h"
#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalClientFtueVersionsSettings final : public IGlobalClientFtueVersionsSettings {
public:
    int32_t GetVersion(PlayerTutorialType type) const override
    {
        // Type 1 reads element 0. Type 0 wraps round to the largest size_t, so it fails the bound
        // check just as a type past the end does, and both give 0.
        const size_t index = size_t(type) - 1;
        return index < m_versions.size() ? m_versions[index] : 0;
    }

    void SetVersions(const Protos::Settings::FTUEVersionGlobalSettingsProto& proto)
    {
        // The position is the key, so the order must follow the numbers of the enum: type 3 reads
        // Combat.
        m_versions = {proto.Intro,
                      proto.Map,
                      proto.Combat,
                      proto.Messages,
                      proto.HealingItem,
                      proto.BoostCoreFragment,
                      proto.BoostCore,
                      proto.SendableGift,
                      proto.DeployableItem,
                      proto.CodenameSelection,
                      proto.AvatarSelection,
                      proto.IntroAldricVane,
                      proto.IntroSentrix,
                      proto.PostPlayerProfile,
                      proto.IntroKestrin,
                      proto.Birthdate,
                      proto.PostCombatWelcome,
                      proto.EquipTinkrel,
                      proto.GuardianBadge};
    }

private:
    std::vector<int32_t> m_versions; ///< By tutorial type, from 1.
};

} // namespace Tavro
