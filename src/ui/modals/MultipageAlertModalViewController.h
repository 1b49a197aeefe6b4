#pragma once

#include "engine/math/Color.h"
#include "ui/api/icons/UIIconType.h"
#include "ui/modals/AlertModalBase.h"

namespace Engine {
class Image;
}

namespace Tavro {

class MultipageAlertModalBannerImageView;
class UIButton;
class UIIconImageView;

/// The dot of one page.
class AlertModalPip final : public Component {
public:
    static void Describe(TypeBuilder<AlertModalPip>& type);

    void TogglePip(bool isActive);

private:
    Ref<Image> m_activeImage;
};

/// An alert of several pages, each with a banner or an icon. It is answered on the last.
class MultipageAlertModalViewController final : public AlertModalBase {
public:
    /// The lists have an entry for each page; a page beyond a list's end goes without.
    struct Options {
        /// What content may author; the callbacks are the presenter's.
        static void Describe(TypeBuilder<Options>& type);

        int NumPages = 0;
        std::vector<std::string> Titles;
        std::vector<std::string> Descriptions;
        std::vector<std::string> BannerSpriteNames;
        std::vector<UIIconType> MultiImageTypes;
        bool IsDangerous = false;
        bool IsInformative = false; ///< No confirm button, unless it is also dangerous.
        bool HideCancelButton = false;
        bool HideConfirmButton = false;
        bool IsPersistentModal = false;
        Engine::Callback<> Callback;
        Engine::Callback<> CancelCallback;
        std::string CancelButtonText;
        std::string ConfirmButtonText;
    };

    static void Describe(TypeBuilder<MultipageAlertModalViewController>& type);

    /// Once for each presentation.
    void Prepare(Options options);

    void OnNext();
    void OnPrevious();
    void OnConfirm() { Answer(m_options.Callback, m_options.IsPersistentModal); }
    void OnCancel() { Answer(m_options.CancelCallback, m_options.IsPersistentModal); }

private:
    void ViewWillLoad() override;

    int LastPage() const { return std::max(m_options.NumPages - 1, 0); }
    void SetMultipageElements(int page);
    void UpdateButtons();
    void PreparePips();
    void UpdatePips();

    Ref<UIButton> m_cancelButton;
    Ref<UIButton> m_confirmButton;
    Ref<UIButton> m_nextButton;
    Ref<UIButton> m_previousButton;
    Color m_dangerousButtonColor = Color::Red();
    Ref<MultipageAlertModalBannerImageView> m_bannerImageView;
    Ref<UIIconImageView> m_uiIconImageView;
    std::vector<Ref<AlertModalPip>> m_pips; ///< Authored with one, of which the others are copies.
    Ref<RectTransform> m_pipParent;
    Options m_options;
    int m_currentPage = 0;
};

} // namespace Tavro
