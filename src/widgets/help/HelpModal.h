#pragma once

#include "engine/scene/Component.h"
#include "ui/api/modals/InfoModalType.h"

namespace Tavro {

class SignalBus;
class UIButton;

/// A small help button: a tap asks for the help text of its topic.
class HelpModal final : public Component {
public:
    static void Describe(TypeBuilder<HelpModal>& type);

    void SetModalType(InfoModalType infoType) { m_infoType = infoType; }
    void SetAddendum(std::string addendum) { m_infoAddendum = std::move(addendum); }
    InfoModalType ModalType() const { return m_infoType; }
    void HandleTutorialModal();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UIButton> m_uiButton;
    InfoModalType m_infoType = InfoModalType::None;
    std::string m_infoAddendum; ///< Appended to the help text.
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
