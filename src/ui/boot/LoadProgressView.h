#pragma once

#include "engine/content/SceneLoading.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

/// The tags and bracket that open a text bar whose cells are that wide.
std::string OpenTextBar(float cellWidthEm);
inline constexpr std::string_view CLOSE_TEXT_BAR = "]</mspace> ";

/// Shows the progress of a scene load as a bar of characters.
class LoadProgressView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<LoadProgressView>& type);

    void ShowOperationProgress(SceneOperation operation) { m_asyncOperation = std::move(operation); }
    void SetProgress(float normalizedProgress);

private:
    void OnUpdate() override;

    Ref<Nerin::UITextView> m_loadingText;
    int m_downloadBarTextLength = 110;
    std::string m_progressFillCharacter = "|";
    float m_progressBarCharacterWidth = 7.6f;
    int m_currentProgressStrCount = -1;
    SceneOperation m_asyncOperation;
};

} // namespace Tavro
