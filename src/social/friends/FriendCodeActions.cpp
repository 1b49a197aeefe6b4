/*
 * Gathers the friend-code steps that several screens can call: format a code, copy it, ask for a
 * new one, offer to invite a found player, and show a toast. The functions keep no state; the
 * caller passes in the service, the signal bus and the presenting screen. The two that open a
 * modal return at once, and the service is called later, from the modal's confirm callback.
 */
#include "social/friends/FriendCodeActions.h"

#include "core/localization/StringExtensions.h"
#include "engine/ports/Clipboard.h"
#include "engine/ports/Ports.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/ISocializablePlayer.h"
#include "social/friends/FoundPlayerModalViewController.h"
#include "ui/api/toasts/UIToastType.h"
#include "ui/modals/AlertModalViewController.h"

namespace Tavro::FriendCodeActions {

namespace {

/// Friend codes are shown in groups of this many digits.
constexpr int GROUP_LENGTH = 4;

} // namespace

std::string Dashed(std::string_view code, int codeLength)
{
    return Dashify(code, codeLength, GROUP_LENGTH, "-");
}

void Toast(SignalBus& bus, const std::string& message, bool isSuccess)
{
    // The message goes into the signal as it is, so callers localize it first, as CopyOwnCode
    // does; the flag chooses the toast's type and nothing else.
    bus.Fire(ShowUIToastSignal{.Message = message, .Type = isSuccess ? UIToastType::Success : UIToastType::Error});
}

void CopyOwnCode(ISocialService& socialService, SignalBus& bus, int codeLength)
{
    // The clipboard is looked up at each call and may be absent, hence the test before it is used.
    if (Engine::IClipboard* clipboard = Engine::Ports::Find<Engine::IClipboard>())
        clipboard->SetText(Dashed(socialService.FriendCode(), codeLength));
    Toast(bus, Localized("ID_MESSAGE_FRIEND_CODE_COPIED"), true);
}

void AskForNewCode(UIViewController& presenter, ISocialService& socialService)
{
    // The callback runs after this function has returned, so it captures a Ref by value instead of
    // the reference parameter, and tests it again at that time.
    const Ref<ISocialService> service(&socialService);
    presenter.Present<AlertModalViewController>(
        true, AlertModalViewController::With({.Title = Localized("ID_TITLE_CHANGE_FRIEND_CODE_MODAL_TITLE"),
                                              .Description = Localized("ID_TITLE_CHANGE_FRIEND_CODE_MODAL_DESCRIPTION"),
                                              .IsDangerous = true,
                                              .Callback = {&presenter, [service] {
                                                               if (service)
                                                                   service->RefreshFriendCode();
                                                           }}}));
}

void OfferRequest(UIViewController& presenter, ISocialService& socialService, const std::string& code,
                  const ISocializablePlayer& player, Callback<void(bool, const std::string&)> onSent)
{
    const Ref<ISocialService> service(&socialService);
    // Code and player id are copied into the callback, since the references passed in may be gone
    // by the time the user confirms. The answer to the invite goes straight to onSent.
    Callback<> confirm{&presenter, [service, code, playerId = player.PlayerId(), onSent] {
                           if (service)
                               service->SendFriendInvite(code, playerId, onSent);
                       }};
    presenter.Present<FoundPlayerModalViewController>(
        true, {&presenter, [name = player.Codename(), confirm](FoundPlayerModalViewController& modal) {
                   modal.Prepare(name, confirm);
               }});
}

} // namespace Tavro::FriendCodeActions
