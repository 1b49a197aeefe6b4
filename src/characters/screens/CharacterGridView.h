/*
 * Declares a tappable cell for one robot together with the factory that makes it. A list asks the
 * Factory interface for a cell under a parent transform, then calls ConfigureView with a loadout
 * to fill it. The cell does not keep the loadout, so a later change shows after another
 * ConfigureView.
 */
#pragma once

#include "di/Factory.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "ui/controls/UIButton.h"

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class CharacterPortraitArchive;
class ICharacterLoadout;
class ICharacterLoadoutGameMasterTemplates;
class IContactGameMasterTemplates;
class IPlayerProgressionManager;
class UIViewAssetArchive;

/// One robot of the picker: its name, its portrait and a health bar against its maximum at its level.
class CharacterGridView final : public UIButton {
public:
    // A named interface for the creation call, so that users can depend on it without knowing the
    // archive or the container behind FactoryImpl.
    class Factory : public IFactory<Ref<CharacterGridView>(Ref<Transform>)> {};

    /// Makes the cells from the view archive's template, injected.
    class FactoryImpl final : public Factory {
    public:
        static void Describe(TypeBuilder<FactoryImpl>& type);
        Ref<CharacterGridView> Create(Ref<Transform> parent) override;

    private:
        Ref<Container> m_container;
        Ref<UIViewAssetArchive> m_viewArchive;
    };

    static void Describe(TypeBuilder<CharacterGridView>& type);

    void ConfigureView(const ICharacterLoadout& loadout);

private:
    static Task<void> ShowPortrait(Ref<CharacterGridView> self, Protos::Common::Character character);

    Ref<Image> m_image;
    Ref<Image> m_healthbarImage;
    Ref<Nerin::UITextView> m_healthRatioText;
    // {0} takes the rounded health and {1} the maximum, so a replacement format has to keep that
    // order of arguments.
    std::string m_healthRatioFormat = "{0}/{1}";
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<CharacterPortraitArchive> m_characterPortraitArchive;
};

} // namespace Tavro
