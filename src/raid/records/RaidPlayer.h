#pragma once

#include <cstdint>
#include <string>

namespace Tavro {

/// One human player of the running raid.
class IRaidPlayer {
public:
    virtual ~IRaidPlayer() = default;

    /// The player's code name.
    virtual const std::string& Name() const = 0;
    /// In the raid's current fight.
    virtual bool IsPresent() const = 0;
    virtual int32_t RemainingAutoReviveCount() const = 0;
    /// Fainted with a revive left, so back for the next floor.
    virtual bool WillReviveNextMatch() const = 0;
};

/// The raid manager's record of a raid player; only the raid manager writes it.
class RaidPlayer final : public IRaidPlayer {
public:
    explicit RaidPlayer(std::string name)
        : m_name(std::move(name))
    {
    }

    const std::string& Name() const override { return m_name; }
    bool IsPresent() const override { return m_isPresent; }
    int32_t RemainingAutoReviveCount() const override { return m_remainingAutoReviveCount; }
    bool WillReviveNextMatch() const override { return m_willReviveNextMatch; }

    void SetPresent(bool isPresent) { m_isPresent = isPresent; }
    void SetRemainingAutoReviveCount(int32_t count) { m_remainingAutoReviveCount = count; }
    void SetWillReviveNextMatch(bool willRevive) { m_willReviveNextMatch = willRevive; }

private:
    std::string m_name;
    bool m_isPresent = false;
    int32_t m_remainingAutoReviveCount = 0;
    bool m_willReviveNextMatch = false;
};

} // namespace Tavro
