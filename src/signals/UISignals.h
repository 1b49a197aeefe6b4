/*
 * Plain records passed by value through the signal bus: the empty ones only announce an event, the
 * others carry what a listener needs to react. Screens are held by Ref to a class that is merely
 * declared here, so a listener that uses the screen includes its definition itself.
 */
#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "ui/api/toasts/UIToastType.h"

#include <cstdint>
#include <string>

// Signals about screens, toasts and modals.

namespace Tavro {

class UIViewController;
// The fixed underlying type makes these enums complete without their enumerators, so the records
// below can hold them by value.
enum class InfoModalType : int32_t;
enum class PlayerTutorialType : int32_t;
enum class UIIconType : int32_t;

struct BountyBoardCharacterUnlockSequenceDidFinishSignal {};
struct NotificationsShouldHideSignal {};
struct ShowHelpshiftSignal {};
struct XpAcceleratorsDidApplySignal {};

struct NewsEpisodeInfoDidTapSignal {
    std::string EpisodeID;
};

struct PlayerDidClickHelpButtonSignal {
    // Qualified because the member takes the type's own name; the braces start it at zero.
    Tavro::InfoModalType InfoModalType{};
    std::string Addendum;
};

struct PlayerDidTriggerTutorialModalSignal {
    Tavro::PlayerTutorialType PlayerTutorialType{};
    std::string ConfirmTextID;
    std::string IconOverlayText;
    bool ForceShow = false;
    Tavro::UIIconType UIIconType{};
    Callback<> OnConfirm;
};

struct ShowUIToastSignal {
    std::string Message;
    UIToastType Type{};
    bool ShowDuringFTUE = false;
};

struct ViewControllerDidLoadSignal {
    Ref<UIViewController> ViewController;
};

struct ViewControllerDidUnloadSignal {
    Ref<UIViewController> ViewController;
};

struct ViewControllerWillDisappearSignal {
    Ref<UIViewController> ViewController;
};

struct ViewControllerWillLoadSignal {
    Ref<UIViewController> ViewController;
};

struct ViewControllerWillUnloadSignal {
    Ref<UIViewController> ViewController;
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct NotificationToastDidShow;

} // namespace Tavro
