#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavro {

class UIViewController;

/// The sections of the game that the main menu offers.
enum class UIMenuName : int32_t {
    None = 0,
    Inventory = 1,
    Bots = 2,
    Missions = 3,
    Tinkrels = 4,
    Shop = 5,
    Settings = 6,
    Messages = 7,
    Guilds = 8,
    Tollak = 9,
};

/// One entry of the main menu, and the screen it opens.
struct UIMenuItem {
    static void Describe(TypeBuilder<UIMenuItem>& type);

    UIMenuName Name = UIMenuName::None;
    std::string ReadableName;
    Ref<Sprite> Icon;
    Ref<UIViewController> ViewController; ///< May be absent: the entry then opens nothing.
};

/// The main menu's entries, as content authors them.
class MenuSettings final : public Asset {
public:
    static void Describe(TypeBuilder<MenuSettings>& type);

    const std::vector<UIMenuItem>& MenuItems() const { return m_menuItems; }

private:
    std::vector<UIMenuItem> m_menuItems;
};

} // namespace Tavro
