#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/object/Callback.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"

#include <functional>
#include <string>

namespace Tavro {

/// A one-line message for the banner at the top of the map.
struct Toast {
    /// At most one toast of an id waits in the banner's queue.
    std::string Id;
    /// Already localized and formatted.
    std::string Message;
    Callback<> OnTap;
    Callback<> OnShow;
    Ref<Sprite> Icon;
    Ref<Sprite> SecondaryIcon;
    CharacterAlignment Alignment = CharacterAlignment::Unset;
    /// Asked as the toast would show; none means it may.
    std::function<bool()> CanShowToastCallback;

    bool CanShowToast() const { return !CanShowToastCallback || CanShowToastCallback(); }
};

struct NotificationToastDidShow {
    Tavro::Toast Toast;
};

} // namespace Tavro
