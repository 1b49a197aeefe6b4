/*
 * Holds the avatar's position, rotation and region as plain values. The getters come from the
 * read-only interface, while the setters belong to the concrete class, so a writer has to hold
 * that one.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "map/api/avatar/IPlayerAvatarInfo.h"

#include <optional>
#include <string>

namespace Tavro {

/// The one shared record, written by the avatar and by the tracker of its region.
class PlayerAvatarInfo final : public IPlayerAvatarInfo {
public:
    static void Describe(TypeBuilder<PlayerAvatarInfo>& type);

    const std::optional<std::string>& CurrentRegionID() const override { return m_currentRegionID; }
    Vector3 AvatarPosition() const override { return m_avatarPosition; }
    Quaternion AvatarRotation() const override { return m_avatarRotation; }
    void SetCurrentRegionID(std::optional<std::string> regionID) { m_currentRegionID = std::move(regionID); }
    void SetAvatarPosition(Vector3 position) { m_avatarPosition = position; }
    void SetAvatarRotation(Quaternion rotation) { m_avatarRotation = rotation; }

private:
    // None until the tracker first publishes a region; after that the empty text, not none, means
    // off every region.
    std::optional<std::string> m_currentRegionID;
    Vector3 m_avatarPosition;
    Quaternion m_avatarRotation;
};

} // namespace Tavro
