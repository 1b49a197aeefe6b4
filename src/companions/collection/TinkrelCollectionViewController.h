#pragma once

#include "protocol/tinkrel/TinkrelCommonFwd.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "ui/choice/ChoiceInterfaceView.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Nerin {
class UITextView;
class UIView;
} // namespace Nerin

namespace Tavro {

class ICombatGameMasterTemplates;
class IDynamicStringTemplateManager;
class IInventory;
class ITinkrelGameMasterTemplates;
class ITinkrelSettings;
class UIButton;
struct GetTinkrelCombatCardDetailsResult;
struct TinkrelCombatCardDetails;

/// Over the map's reveal of a collected companion: once its emote has played, its name and card, and the choice to
/// keep it or to recycle it.
class TinkrelCollectionViewController final : public UIViewController,
                                              public ISignalListener<TinkrelCollectionIntroSequenceDidFinishSignal> {
public:
    static void Describe(TypeBuilder<TinkrelCollectionViewController>& type);

    void Prepare(Protos::Tinkrel::TinkrelV3Type tinkrelType);
    void OnSignalFired(const TinkrelCollectionIntroSequenceDidFinishSignal& signal) override;

private:
    using Self = TinkrelCollectionViewController;
    using TinkrelCards = OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelCombatCardDetails>;

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnOwnedCardDetails(const TinkrelCards& details);
    void OnKindCardDetails(const std::optional<GetTinkrelCombatCardDetailsResult>& result);
    void ShowInformation();
    /// The flavour text of the companion's level, and its card's description from the templates when asked.
    void ShowLevelEntry(bool describeCard);
    std::string DisplayName() const;
    void OnPreviewStateChanged(ChoiceInterfaceView::PreviewState state, ChoiceInterfaceView::PreviewState previous);
    void OnOptionChosen(ChoiceInterfaceView::Option option);
    void Finish(bool didKeep);
    void CollectDidTap() { Finish(true); }
    void NicknameDidTap();
    void NicknameDidConfirm(const std::string& nickname);

    Ref<Nerin::UIView> m_rootTinkrelInformation;
    Ref<Nerin::UIView> m_backgroundView;
    Ref<Nerin::UITextView> m_tinkrelNameText;
    Ref<Nerin::UITextView> m_tinkrelDescriptionText;
    Ref<Nerin::UITextView> m_tinkrelFlavorText;
    Ref<Nerin::UITextView> m_previewText;
    Ref<ChoiceInterfaceView> m_choiceView;
    Ref<UIButton> m_collectButton;
    Ref<UIButton> m_nicknameButton;
    std::string m_keepStringFormatterId;
    std::string m_recycleStringFormatterId;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<IInventory> m_inventory;
    Ref<ITinkrelSettings> m_tinkrelSettings;

    Protos::Tinkrel::TinkrelV3Type m_tinkrelType{};
    std::string m_tinkrelName; ///< A text key, unless a nickname was given.
    bool m_nicknameGiven = false;
};

} // namespace Tavro
