#pragma once

#include "characters/api/models/ICharacterModelSettings.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Asset.h"

#include <vector>

namespace Tavro {

struct AnimationTriggerUI {
    static void Describe(TypeBuilder<AnimationTriggerUI>& type);

    CharacterModelUIState State = CharacterModelUIState::None;
    std::string AnimationTriggerName;
};

/// The authored trigger of each presentation state; a later entry for a state wins.
class CharacterModelSettings final : public Asset, public ICharacterModelSettings {
public:
    static void Describe(TypeBuilder<CharacterModelSettings>& type);

    bool TryGetUITriggerName(CharacterModelUIState state, std::string& trigger) const override;

private:
    void Construct();

    std::vector<AnimationTriggerUI> m_animationUITriggers;
    OrderedMap<int32_t, std::string> m_cachedUITriggers;
};

} // namespace Tavro
