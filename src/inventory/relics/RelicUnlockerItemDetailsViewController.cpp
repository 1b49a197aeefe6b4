/*
 * Shows one decoder in two stages. Prepare sets the text for the remaining uses at once and sets
 * off ShowModel, which waits for the factory and then puts the model into the halvorn.
 */
#include "inventory/relics/RelicUnlockerItemDetailsViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/relics/RelicUnlockerItemInventoryRecord.h"
#include "inventory/relics/RelicModels.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/halvorn/Halvorn.h"

namespace Tavro {

void RelicUnlockerItemDetailsViewController::Describe(TypeBuilder<RelicUnlockerItemDetailsViewController>& type)
{
    type.Field<&RelicUnlockerItemDetailsViewController::m_usesRemainText>()
        .Field<&RelicUnlockerItemDetailsViewController::m_relicUsesRemainDescTextID>()
        .Field<&RelicUnlockerItemDetailsViewController::m_relicHalvorn>()
        .Inject(&RelicUnlockerItemDetailsViewController::m_relicUnlockerFactory);
}

void RelicUnlockerItemDetailsViewController::Prepare(const IRelicUnlockerItemInventoryRecord& record)
{
    const RelicUnlockerItemDurability& durability = record.Durability();
    const bool isLimited = !durability.HasUnlimitedNumUnlocks;
    m_usesRemainText->GetSceneObject().SetActive(isLimited);
    // A limit of 3 with 1 used gives the text a 2. An unlimited decoder has no such count, so its
    // text object is only hidden.
    if (isLimited)
        m_usesRemainText->SetText(Localized(
            m_relicUsesRemainDescTextID, {std::to_string(durability.LimitedNumUnlocks - durability.NumUnlocksUsed)}));
    // The task is not awaited, so the layout below does not depend on the model having arrived.
    ShowModel(this, record.RelicUnlockerType());
    Relayout();
}

Task<> RelicUnlockerItemDetailsViewController::ShowModel(Ref<RelicUnlockerItemDetailsViewController> self,
                                                         Protos::Relic::RelicUnlockerType type)
{
    // The screen can be gone when this wait ends, so self has to be tested again before anything
    // is reached through it.
    const Ref<RelicUnlockerModel> model = co_await self->m_relicUnlockerFactory->Create(type, nullptr);
    if (!model)
        co_return;
    // A screen that closed while the model loaded leaves nothing behind at the scene's root.
    if (!self || !self->m_relicHalvorn) {
        Destroy(&model->GetSceneObject());
        co_return;
    }
    // The halvorn is switched on only now, when there is a model to put in it; a failed load never
    // gets this far.
    self->m_relicHalvorn->GetSceneObject().SetActive(true);
    ComponentExtensions::ConfigureHalvorn(*self, *self->m_relicHalvorn, &model->GetSceneObject(),
                                          model->TargetCamera());
}

} // namespace Tavro
