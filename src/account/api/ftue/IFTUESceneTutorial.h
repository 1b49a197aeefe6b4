#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Tavro {

/// A tutorial that stands in the tutorial map's scene; the experience starts it once that scene is on screen.
/// It registers itself with the experience as it is injected and leaves when it is destroyed.
class IFTUESceneTutorial : public virtual Object {
public:
    virtual void StartTutorial() = 0;
};

/// The first of them, whose scripted region the first fight is fought in.
class IFTUEMapTutorial : public IFTUESceneTutorial {
public:
    /// Hides the scripted avatar and its follower while the fight runs.
    virtual void OnCombatStarted() = 0;
    virtual const std::string& FTUERegionID() const = 0;
};

} // namespace Tavro
