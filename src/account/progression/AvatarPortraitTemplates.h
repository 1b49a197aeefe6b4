/*
 * Keeps the avatar portrait templates in a map keyed by portrait, filled one proto at a time and
 * read through a lookup that returns a pointer.
 */
#pragma once

#include "account/api/progression/IAvatarPortraitTemplates.h"
#include "engine/base/OrderedMap.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The profile pictures, as the template service fills them.
class AvatarPortraitTemplates final : public IAvatarPortraitTemplates {
public:
    const AvatarPortraitTemplate* TryGetTemplate(Protos::Player::AvatarPortrait portrait) const override
    {
        return m_portraits.TryGet(portrait);
    }

    void AddOrUpdateTemplate(const Protos::Settings::ClientAvatarPortraitTemplateProto& proto)
    {
        // Replaces the whole entry, so a second proto for the same portrait overwrites the icon,
        // name and description together instead of adding a duplicate.
        m_portraits[proto.AvatarPortrait] = {proto.AvatarPortrait, proto.Icon, proto.Name, proto.Description};
    }

private:
    OrderedMap<Protos::Player::AvatarPortrait, AvatarPortraitTemplate> m_portraits;
};

} // namespace Tavro
