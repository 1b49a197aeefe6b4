/*
 * Pages through an alert's texts and pictures and offers its answer buttons on the last page.
 * Prepare stores the options, shows page 0 and then makes the pips. OnNext and OnPrevious move
 * within the page range through SetMultipageElements, which refreshes texts, pictures, buttons and
 * pips from m_currentPage. OnConfirm and OnCancel go to the base class's Answer.
 */
#include "ui/modals/MultipageAlertModalViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/icons/UIIconImageView.h"
#include "ui/kit/layout/UILayout.h"
#include "ui/modals/MultipageAlertModalBannerImageView.h"

namespace Tavro {

namespace {

// Lets the lists be shorter than the page count: page 2 of a list with two entries yields an empty
// value. The page must not be negative, as only the upper end is checked.
template <class T>
T EntryOrNone(const std::vector<T>& list, int page)
{
    return page < std::ssize(list) ? At(list, page) : T{};
}

/// Hides the view for an empty key.
template <class ImageView, class Key>
void ShowPicture(const Ref<ImageView>& view, const Key& key)
{
    if (!view)
        return;
    // Key{} is also what EntryOrNone gives past a list's end, so such a page hides the picture
    // instead of keeping the previous page's.
    view->GetSceneObject().SetActive(key != Key{});
    if (key == Key{})
        return;
    view->SetImage(key);
    view->GetImage()->SetKeepsAspect(true);
}

} // namespace

void AlertModalPip::Describe(TypeBuilder<AlertModalPip>& type)
{
    type.Field<&AlertModalPip::m_activeImage>();
}

void AlertModalPip::TogglePip(bool isActive)
{
    m_activeImage->GetSceneObject().SetActive(isActive);
}

void MultipageAlertModalViewController::Options::Describe(TypeBuilder<Options>& type)
{
    type.Field<&Options::NumPages>()
        .Field<&Options::Titles>()
        .Field<&Options::Descriptions>()
        .Field<&Options::BannerSpriteNames>()
        .Field<&Options::MultiImageTypes>()
        .Field<&Options::IsDangerous>()
        .Field<&Options::IsInformative>()
        .Field<&Options::HideCancelButton>()
        .Field<&Options::HideConfirmButton>()
        .Field<&Options::IsPersistentModal>()
        .Field<&Options::CancelButtonText>()
        .Field<&Options::ConfirmButtonText>();
}

void MultipageAlertModalViewController::Describe(TypeBuilder<MultipageAlertModalViewController>& type)
{
    using Self = MultipageAlertModalViewController;
    // The optional fields may stay unset in a template, so their uses below test for null.
    type.Field<&Self::m_cancelButton>(Optional)
        .Field<&Self::m_confirmButton>(Optional)
        .Field<&Self::m_nextButton>(Optional)
        .Field<&Self::m_previousButton>(Optional)
        .Field<&Self::m_dangerousButtonColor>()
        .Field<&Self::m_bannerImageView>(Optional)
        .Field<&Self::m_uiIconImageView>(Optional)
        .Field<&Self::m_pips>()
        .Field<&Self::m_pipParent>()
        .Method<&Self::OnCancel>();
}

void MultipageAlertModalViewController::ViewWillLoad()
{
    using Self = MultipageAlertModalViewController;
    UIViewController::ViewWillLoad();
    // The pairs must all have one type to form this list, so a further handler needs the same
    // signature.
    for (const auto& [button, handler] :
         {std::pair(m_cancelButton, &Self::OnCancel), std::pair(m_confirmButton, &Self::OnConfirm),
          std::pair(m_previousButton, &Self::OnPrevious), std::pair(m_nextButton, &Self::OnNext)}) {
        if (button)
            button->OnTap() += {this, handler};
    }
}

void MultipageAlertModalViewController::Prepare(Options options)
{
    m_options = std::move(options);
    SetMultipageElements(0);
    PreparePips();
    if (m_cancelButton && !m_options.CancelButtonText.empty())
        m_cancelButton->SetText(m_options.CancelButtonText);
    if (m_confirmButton && !m_options.ConfirmButtonText.empty()) {
        m_confirmButton->SetText(m_options.ConfirmButtonText);
        if (m_options.IsDangerous)
            m_confirmButton->Layout().SetColor(m_dangerousButtonColor);
    }
}

void MultipageAlertModalViewController::OnNext()
{
    // With three pages the last index is 2, so a tap there changes nothing.
    if (m_currentPage < LastPage())
        SetMultipageElements(m_currentPage + 1);
    Relayout();
}

void MultipageAlertModalViewController::OnPrevious()
{
    // On page 0 the maximum of -1 and 0 keeps the index at 0.
    SetMultipageElements(std::max(m_currentPage - 1, 0));
    Relayout();
}

void MultipageAlertModalViewController::SetMultipageElements(int page)
{
    m_currentPage = page;
    m_titleTextView->SetText(EntryOrNone(m_options.Titles, page));
    m_descriptionTextView->SetText(EntryOrNone(m_options.Descriptions, page));
    ShowPicture(m_bannerImageView, EntryOrNone(m_options.BannerSpriteNames, page));
    ShowPicture(m_uiIconImageView, EntryOrNone(m_options.MultiImageTypes, page));
    UpdateButtons();
    UpdatePips();
}

void MultipageAlertModalViewController::UpdateButtons()
{
    // LastPage is 0 for no pages as well as for one, so page 0 then counts as the last and can
    // show the answer buttons.
    const bool isLastPage = m_currentPage == LastPage();
    // An informative alert has no confirm button unless it is dangerous too. HideConfirmButton
    // overrides both.
    const bool asksToConfirm = (m_options.IsDangerous || !m_options.IsInformative) && !m_options.HideConfirmButton;
    if (m_previousButton)
        m_previousButton->SetDisabled(m_currentPage == 0);
    if (m_nextButton)
        m_nextButton->SetDisabled(isLastPage);
    if (m_confirmButton)
        m_confirmButton->GetSceneObject().SetActive(isLastPage && asksToConfirm);
    if (m_cancelButton)
        m_cancelButton->GetSceneObject().SetActive(isLastPage && !m_options.HideCancelButton);
}

void MultipageAlertModalViewController::PreparePips()
{
    // The alert still works without pips, since UpdatePips then loops over nothing.
    if (m_pips.empty()) {
        LogError("Please ensure the multipage alert modal has a valid base pip");
        return;
    }
    // Starts at 1 because the authored pip stands for page 0: three pages add two copies. The list
    // is not cleared first, so another Prepare would add more.
    for (int page = 1; page < m_options.NumPages; ++page)
        m_pips.push_back(Instantiate(m_pips.front(), Ref(&m_pipParent->GetTransform())));
    // SetMultipageElements ran before the copies existed, so they still need their state set here.
    UpdatePips();
}

void MultipageAlertModalViewController::UpdatePips()
{
    // A pip's position in the list is its page: on page 1 of three, only the second is active.
    for (int page = 0; const Ref<AlertModalPip>& pip : m_pips)
        pip->TogglePip(page++ == m_currentPage);
}

} // namespace Tavro
