#pragma once

#include "protocol/Protos.h"
#include "protocol/relic/RelicCommonFwd.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class Halvorn;
class UITextView;
} // namespace Nerin

namespace Tavro {

class IRelicUnlockerItemInventoryRecord;
class UnpairedRelicUnlockerFactory;

/// One relic unlocker of the player: its model, and how many cartridges it can still decode.
class RelicUnlockerItemDetailsViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<RelicUnlockerItemDetailsViewController>& type);

    void Prepare(const IRelicUnlockerItemInventoryRecord& record);

private:
    void ConfigureViews() override {}
    /// Holds the screen by reference, so that it carries on after the screen closes and clears up the model.
    static Task<> ShowModel(Ref<RelicUnlockerItemDetailsViewController> self, Protos::Relic::RelicUnlockerType type);

    Ref<UnpairedRelicUnlockerFactory> m_relicUnlockerFactory;
    Ref<Nerin::UITextView> m_usesRemainText;
    std::string m_relicUsesRemainDescTextID = "ID_RELICS_USES_REMAIN_DESC";
    Ref<Nerin::Halvorn> m_relicHalvorn;
};

} // namespace Tavro
