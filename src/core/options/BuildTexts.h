#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Tavro {

class BuildInfo;
class BuildNumber;

/// Shows the build number.
class BuildNumberText final : public Component {
public:
    static void Describe(TypeBuilder<BuildNumberText>& type);

private:
    void OnStart() override;

    Ref<BuildNumber> m_buildNumber;
    Ref<Label> m_Text;
    bool m_hideOnRel = false; ///< Hides it in every build; content sets it for a release.
};

/// Shows the build's description, with its escaped line breaks made real.
class BuildInfoText final : public Component {
public:
    static void Describe(TypeBuilder<BuildInfoText>& type);

private:
    void OnStart() override;

    Ref<BuildInfo> m_buildInfo;
    Ref<Label> m_Text;
};

} // namespace Tavro
