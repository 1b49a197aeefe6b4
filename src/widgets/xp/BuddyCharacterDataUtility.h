#pragma once

#include "account/api/progression/ICharacterDataUtility.h"
#include "engine/object/Ref.h"

namespace Tavro {

class ICharacterLoadoutManager;
class IPlayerGameMasterTemplates;
class IPlayerProgressionManager;

/// The level summary of the buddy robot's track, which the experience bar shows.
class BuddyCharacterDataUtility final : public ICharacterDataUtility {
public:
    static void Describe(TypeBuilder<BuddyCharacterDataUtility>& type);

    /// Leaves everything as it was while the buddy has no progression.
    void UpdateData() override;

    int64_t CurrentXp() const override { return m_currentXp; }
    int64_t CurrentLevel() const override { return m_currentLevel; }
    int64_t XpRequiredToLevelUp() const override { return m_xpRequiredToLevelUp; }
    int64_t XpRequiredToLevelUpSubsequentLevel() const override { return m_xpRequiredToLevelUpSubsequentLevel; }
    /// A fraction of the next level's requirement.
    float ProgressPercent() const override { return m_progressPercent; }
    bool IsMaxLevel() const override { return m_isMaxLevel; }

private:
    Ref<IPlayerProgressionManager> m_playerProgressionManager;
    Ref<IPlayerGameMasterTemplates> m_playerGameMasterTemplates;
    Ref<ICharacterLoadoutManager> m_characterLoadOutManager;

    int64_t m_currentLevel = 0;
    int64_t m_currentXp = 0;
    int64_t m_xpRequiredToLevelUp = 0;
    int64_t m_xpRequiredToLevelUpSubsequentLevel = 0;
    float m_progressPercent = 0;
    bool m_isMaxLevel = false;
};

} // namespace Tavro
