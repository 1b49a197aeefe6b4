#pragma once

#include "engine/object/Event.h"
#include "ui/kit/UIView.h"

#include <vector>

namespace Nerin {
class UIButton;
}

namespace Tavro {

class UILocalizedTextView;
struct LobbyID;

/// One value of a private lobby's code, which can be tapped. A value v reads as the numbered text of v + 1.
class PrivateLobbyCodeCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<PrivateLobbyCodeCell>& type);

    void Configure(int32_t codeValue);
    int32_t Value() const { return m_value; }

    Event<int32_t> OnTap;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnButtonTapped() { OnTap(m_value); }

    Ref<Nerin::UIButton> m_button;
    Ref<UILocalizedTextView> m_cellText;
    int32_t m_value = 0;
};

/// A whole private lobby code, as a row of code cells.
class LobbyCodeUIView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<LobbyCodeUIView>& type);

    /// Cells past the code's length are left as they are.
    void Configure(const LobbyID& lobbyID);

private:
    std::vector<Ref<PrivateLobbyCodeCell>> m_codeCells;
};

/// The key of a code value's text.
std::string CodeValueTextID(int32_t codeValue);

} // namespace Tavro
