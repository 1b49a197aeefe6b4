#pragma once

#include "engine/math/Color.h"
#include "engine/routine/Task.h"
#include "ui/kit/UIView.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ProfilePictureAssetArchive;
class ProgressBarUIView;

/// A player's row in the fights' screens that show several players: the name, the health bar, which greys the
/// portrait and shows the fainted marks at zero, and the player's portrait.
class PlayerStatsViewBase : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<PlayerStatsViewBase>& type);

    /// None without a name view.
    std::optional<std::string> Name() const;
    void SetName(const std::string& name);
    virtual void SetHealth(int currentHealth, int maxHealth);
    void SetFainted(bool isFainted);
    /// Loads the portrait of that number and shows it when it arrives, while the row still exists.
    void SetPortraitAsync(int portrait);

private:
    static Task<> ShowPortrait(Ref<PlayerStatsViewBase> self, int portrait);

    Ref<Nerin::UITextView> m_nameTextView;
    Ref<ProgressBarUIView> m_healthBarView;
    Ref<Engine::Image> m_avatarIconImage;
    std::vector<Ref<Nerin::UIView>> m_faintedIndicatorViews;
    Color m_faintedIconColor = Color::White();
    Ref<ProfilePictureAssetArchive> m_profileAssetArchive;
};

} // namespace Tavro
