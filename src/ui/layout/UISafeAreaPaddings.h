#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Tavro {

/// Adds the screen's bottom inset, once, to the padding of the listed layout groups, or else of those on its object.
class UISafeAreaPaddings final : public Component {
public:
    static void Describe(TypeBuilder<UISafeAreaPaddings>& type);

private:
    void OnAwake() override;
    void OnStart() override;

    void Pad(const Ref<LayoutGroup>& group) const;

    std::vector<Ref<LayoutGroup>> m_layoutGroups;
    bool m_shouldApplyTop = true;
    bool m_shouldApplyBottom = true;
    float m_safeAreaYOffset = 0;
};

} // namespace Tavro
