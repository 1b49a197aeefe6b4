#pragma once

#include "engine/object/Event.h"
#include "protocol/Protos.h"
#include "protocol/relic/RelicCommonFwd.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class UIButton;

/// A list of relics to pick from without an inventory: the chosen one is handed back as the screen goes.
class FakeInventorySelectionViewController final : public UIViewController {
public:
    using Relic = Protos::Relic::Relic;

    static void Describe(TypeBuilder<FakeInventorySelectionViewController>& type);

    /// "RELIC_BLUE_FLAME" reads "BLUE FLAME".
    static std::string Caption(Relic relic);

    Event<Relic>& OnSelectRelic() { return m_onSelectRelic; }
    void SetRelics(std::vector<Relic> relics) { m_relics = std::move(relics); }
    /// Leaves through the navigation controller, then hands the relic back; without one nothing happens.
    void SelectRelic(Relic relic);

private:
    void ConfigureViews() override;

    std::vector<Relic> m_relics;
    Ref<Transform> m_buttonContainer;
    Ref<UIButton> m_buttonTemplate;
    std::vector<Ref<UIButton>> m_buttons;
    Event<Relic> m_onSelectRelic;
};

} // namespace Tavro
