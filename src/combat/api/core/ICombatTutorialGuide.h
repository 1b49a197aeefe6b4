#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace Tavro {

class ICombatantsManager;
enum class PlayerTutorialType : int32_t;

/// The first-time experience as the combat scene sees it: it leads the scripted first fight, so the scene hands it
/// the scene's combatants while it stands, and the playback holds the fight until the tutorial's story is shown.
class ICombatTutorialGuide : public virtual Object {
public:
    virtual void RegisterCombatantsManager(Ref<ICombatantsManager> manager) = 0;
    virtual void UnregisterCombatantsManager() = 0;
    /// The tutorial's story, one bubble at a time over the game. The callback has the story's thread id.
    virtual void DisplayTutorialOverlay(PlayerTutorialType type, Callback<void(int64_t)> onDisplayed,
                                        bool isBlocking) = 0;
};

} // namespace Tavro
