#pragma once

#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

/// A level, formatted and as a plain number.
class LevelView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<LevelView>& type);

    void Configure(int32_t level);

private:
    std::string m_playerLevelFormatText = "{0}";
    Ref<Nerin::UITextView> m_formattedLevelTextView;
    Ref<Nerin::UITextView> m_rawLevelTextView;
};

} // namespace Tavro
