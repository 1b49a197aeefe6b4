#pragma once

#include "companions/api/TinkrelCombatCardDetails.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombatCardView;
class IDynamicStringTemplateManager;
class ITinkrelGameMasterTemplates;
class UIProgressBarView_V2;
struct GetTinkrelCombatCardDetailsResult;

/// One companion in a grid: its card at its level and its shards toward the next one, or a full bar at the top.
class TinkrelCardGridView final : public UIButton {
public:
    static void Describe(TypeBuilder<TinkrelCardGridView>& type);

    void ConfigureView(const TinkrelInventoryRecord& record);
    const TinkrelInventoryRecord& TinkrelRecord() const { return m_tinkrelRecord; }
    std::optional<TinkrelCombatCardDetails> TinkrelCombatCardDetails;

private:
    void OnCardDetails(const std::optional<GetTinkrelCombatCardDetailsResult>& result);

    Ref<CombatCardView> m_tinkrelCardview;
    Ref<UIProgressBarView_V2> m_shardProgressBar;
    Ref<SceneObject> m_tinkrelMaxProgressBar;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    TinkrelInventoryRecord m_tinkrelRecord;
};

/// A title and its value, as detail panels list them.
class TinkrelDetailsPanelRowView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<TinkrelDetailsPanelRowView>& type);

    /// A string id, shown followed by ":".
    void SetTitle(const std::string& titleID);
    void SetValue(const std::string& value);

private:
    Ref<Nerin::UITextView> m_titleTxtView;
    Ref<Nerin::UITextView> m_valueTextView;
};

} // namespace Tavro
