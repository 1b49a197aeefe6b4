/*
 * Offers an authored default portrait and the robots' unlock entries through a read-only
 * interface.
 */
#pragma once

#include "characters/api/models/ICharacterSettings.h"
#include "engine/scene/Asset.h"

namespace Tavro {

class CharacterSettings final : public Asset, public ICharacterSettings {
public:
    static void Describe(TypeBuilder<CharacterSettings>& type);

    // May be an empty reference, since the field is optional.
    const Ref<Engine::Sprite>& DefaultPortraitImage() const override { return m_defaultPortraitImage; }
    const std::vector<Tavro::BotUnlockData>& BotUnlockData() const override { return m_botUnlockData; }

private:
    Ref<Engine::Sprite> m_defaultPortraitImage;
    // The qualified name is needed because the method BotUnlockData hides the type inside this
    // class.
    std::vector<Tavro::BotUnlockData> m_botUnlockData;
};

} // namespace Tavro
