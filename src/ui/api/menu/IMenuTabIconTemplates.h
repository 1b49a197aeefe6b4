#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/ui/MenuIconFwd.h"

namespace Tavro {

/// The picture on a menu's tab.
struct MenuTabIconTemplate {
    Protos::UI::MenuTabIcon Portrait{};
    std::string Icon; ///< The sprite's name in its bundle.
    std::string Name;
};

/// The pictures on the menus' tabs.
class IMenuTabIconTemplates : public virtual Object {
public:
    virtual const MenuTabIconTemplate* TryGetTemplate(Protos::UI::MenuTabIcon icon) const = 0;
};

} // namespace Tavro
