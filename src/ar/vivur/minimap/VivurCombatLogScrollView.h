/*
 * Declares a log view that listens to six fight signals and keeps its text views in a deque beside
 * the scroll rect that displays them. The signal and entry types are only forward-declared, which
 * is enough because they are passed by reference; code that reads their fields needs the full
 * headers. The text-building methods are public and const, so a line can be produced without
 * adding it to the log.
 */
#pragma once

#include "engine/math/Color.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

#include <deque>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICombinerSessionManager;
class ILocalizationManager;
class IVivurCombatSessionPlayer;
struct VivurCombatLogEntry;
struct VivurCombatPlayerCharacterDidDieSignal;
struct VivurCombatPlayersDidLoseSignal;
struct VivurCombatPlayersDidWinSignal;
struct VivurCombatSessionDidLogSignal;
struct VivurCombatSessionDidStartSignal;
struct VivurCombatStateDidChangeSignal;

/// What happened in the fight, one coloured line each, the newest at the bottom.
class VivurCombatLogScrollView final : public Nerin::UIView,
                                       public ISignalListener<VivurCombatSessionDidStartSignal>,
                                       public ISignalListener<VivurCombatStateDidChangeSignal>,
                                       public ISignalListener<VivurCombatSessionDidLogSignal>,
                                       public ISignalListener<VivurCombatPlayerCharacterDidDieSignal>,
                                       public ISignalListener<VivurCombatPlayersDidLoseSignal>,
                                       public ISignalListener<VivurCombatPlayersDidWinSignal> {
public:
    static void Describe(TypeBuilder<VivurCombatLogScrollView>& type);

    /// An empty message adds nothing.
    void AddLogEntry(const std::string& message);
    // Same as adding the result of GetLogText, so an entry without text is ignored.
    void AddLogEntry(const VivurCombatLogEntry& logEntry);
    /// Empty when the entry makes no line.
    std::string GetLogText(const VivurCombatLogEntry& logEntry) const;
    /// The codename, bold in the player's colour; a missing player shows as the fallback name, in white.
    std::string GetPlayerDisplayName(const IVivurCombatSessionPlayer* player,
                                     const std::string& fallbackName = {}) const;
    // White for a missing player, a palette colour by index for a human, otherwise the enemy
    // colour.
    Color GetPlayerColor(const IVivurCombatSessionPlayer* player) const;
    /// The lines shown, oldest first.
    std::vector<std::string> Lines() const;

    void OnSignalFired(const VivurCombatSessionDidStartSignal& signal) override;
    void OnSignalFired(const VivurCombatStateDidChangeSignal& signal) override;
    void OnSignalFired(const VivurCombatSessionDidLogSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayerCharacterDidDieSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayersDidLoseSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayersDidWinSignal& signal) override;

protected:
    void OnAwake() override;

private:
    Ref<Nerin::UITextView> m_logTextViewPrefab;
    // Indexed by player index with wrap-around, so it may hold fewer colours than there are
    // players.
    std::vector<Color> m_playerColors;
    Color m_enemyColor = Color::Red();
    // Reaching this count already removes a line: with 25, the 25th line pushes out the first and
    // 24 stay.
    int32_t m_maxLogCount = 25;
    Ref<ICombinerSessionManager> m_combinerCombatManager;
    Ref<ILocalizationManager> m_localization;
    // Oldest at the front, so trimming takes from the front while new lines go to the back.
    std::deque<Ref<Nerin::UITextView>> m_logTextViews;
    Ref<Engine::ScrollRect> m_scrollRect;
};

} // namespace Tavro
