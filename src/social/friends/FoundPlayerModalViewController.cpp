/*
 * Shows a player's name and runs the caller's callback if the user confirms. Prepare sets the name
 * and stores the callback, while the load and unload hooks attach and detach the two buttons. Both
 * buttons dismiss the screen, but confirm runs the callback first.
 */
#include "social/friends/FoundPlayerModalViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

using Self = FoundPlayerModalViewController;

void FoundPlayerModalViewController::Describe(TypeBuilder<FoundPlayerModalViewController>& type)
{
    type.Field<&Self::m_playerNameTextView>().Field<&Self::m_confirmButton>().Field<&Self::m_closeButton>();
}

void FoundPlayerModalViewController::Prepare(const std::string& playerName, Callback<> callback)
{
    m_playerNameTextView->SetText(playerName);
    m_confirmCallback = std::move(callback);
}

void FoundPlayerModalViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_confirmButton->OnTap() += {this, &Self::OnConfirmDidTap};
    m_closeButton->OnTap() += {this, &Self::OnCloseDidTap};
}

void FoundPlayerModalViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // The same object and method pairs as in ViewDidLoad, so that each handler added there is
    // taken off again.
    m_confirmButton->OnTap() -= {this, &Self::OnConfirmDidTap};
    m_closeButton->OnTap() -= {this, &Self::OnCloseDidTap};
}

void FoundPlayerModalViewController::OnConfirmDidTap()
{
    // With an empty callback, confirming just closes the screen.
    if (m_confirmCallback)
        m_confirmCallback();
    Dismiss();
}

void FoundPlayerModalViewController::OnCloseDidTap()
{
    Dismiss();
}

} // namespace Tavro
