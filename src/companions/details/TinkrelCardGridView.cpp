/*
 * Fills a grid cell for one companion, and a title and value row for detail panels. ConfigureView
 * stores the record and asks for the card details; OnCardDetails then joins the answer with the
 * stored record and the game master template to set the card and the bars.
 */
#include "companions/details/TinkrelCardGridView.h"

#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/TinkrelTemplate.h"
#include "companions/stringtemplates/DynamicStringTemplateResults.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/UIProgressBarView_V2.h"
#include "widgets/cards/CombatCardView.h"

namespace Tavro {

void TinkrelCardGridView::Describe(TypeBuilder<TinkrelCardGridView>& type)
{
    type.Field<&TinkrelCardGridView::m_tinkrelCardview>()
        .Field<&TinkrelCardGridView::m_shardProgressBar>()
        .Field<&TinkrelCardGridView::m_tinkrelMaxProgressBar>()
        .Inject(&TinkrelCardGridView::m_tinkrelTemplates)
        .Inject(&TinkrelCardGridView::m_dynamicStringTemplateManager);
}

void TinkrelCardGridView::ConfigureView(const TinkrelInventoryRecord& record)
{
    // Stored before the request, because OnCardDetails reads the type, level and shards from this
    // member and not from the answer.
    m_tinkrelRecord = record;
    m_dynamicStringTemplateManager->GetTinkrelCombatCardDetails(record.TinkrelType,
                                                                {this, &TinkrelCardGridView::OnCardDetails});
}

void TinkrelCardGridView::OnCardDetails(const std::optional<GetTinkrelCombatCardDetailsResult>& result)
{
    // Null in three cases: no result, a result that reports failure, or one without an entry for
    // this companion.
    const Tavro::TinkrelCombatCardDetails* details =
        result && result->DidSucceed() ? result->TinkrelCombatCardDetails.TryGet(m_tinkrelRecord.TinkrelType) : nullptr;
    const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(m_tinkrelRecord.TinkrelType);
    if (!details || !tinkrel) {
        LogError("Cannot set tinkrel card grid! Data not found ");
        return;
    }
    const int32_t level = m_tinkrelRecord.Level;
    m_tinkrelCardview->SetCard(details->CombatCard, level, false);
    const int32_t shards = m_tinkrelRecord.SharedCount;
    // Levels is indexed by the current level, so with 5 entries level 4 is the last that can be
    // upgraded and level 5 is maxed.
    const bool isMaxed = level >= std::ssize(tinkrel->Levels);
    // Zero stands for no further upgrade and also keeps the division below from running. With 5
    // shards of 20 required, progress is 0.25 and the text reads 5 and / 20.
    const int32_t required = isMaxed || level < 0 ? 0 : tinkrel->Levels[size_t(level)].UpgradeShardRequirement;
    const float progress = required == 0 ? 0 : float(shards) / float(required);
    m_shardProgressBar->SetProgress(progress);
    m_shardProgressBar->SetText(fmt::format("{}", double(shards)), "/ " + fmt::format("{}", double(required)));
    if (progress >= 1)
        m_shardProgressBar->SetProgressBarColor(UIProgressBarColor::Gold);
    // Exactly one of the two bars is visible, as both depend on isMaxed.
    m_shardProgressBar->GetSceneObject().SetActive(!isMaxed);
    m_tinkrelMaxProgressBar->SetActive(isMaxed);
}

void TinkrelDetailsPanelRowView::Describe(TypeBuilder<TinkrelDetailsPanelRowView>& type)
{
    type.Field<&TinkrelDetailsPanelRowView::m_titleTxtView>().Field<&TinkrelDetailsPanelRowView::m_valueTextView>();
}

void TinkrelDetailsPanelRowView::SetTitle(const std::string& titleID)
{
    m_titleTxtView->SetText(Localized(titleID) + ":");
}

// The value is shown as given, unlike the title, so text that needs localizing must arrive
// localized.
void TinkrelDetailsPanelRowView::SetValue(const std::string& value)
{
    m_valueTextView->SetText(value);
}

} // namespace Tavro
