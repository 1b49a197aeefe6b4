/*
 * Registers a feature that puts one template for each listed tab icon into the server's
 * TemplateCatalog, pairing the enum value with the name of its asset.
 */
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/TemplateCatalog.h"

// The icons of the screens' tab bars, which the client loads from its menu tab icon bundle by these names.

namespace Sandbox {

namespace {

using Icon = Protos::UI::MenuTabIcon;
using Template = TemplateCatalog::Template;

const Server::Feature MENU_TAB_ICONS([](Server& server) {
    // Each template is filed under the name that EnumName gives its enum value, so a pair needs
    // only the value and the asset.
    const auto catalog = server.State<TemplateCatalog>();
    // The boosts tab shares the asset Default with the default icon. An icon left out of this list
    // gets no template from this feature.
    for (const auto& [icon, asset] :
         {std::pair(Icon::MENU_TAB_ICON_DEFAULT, "Default"), std::pair(Icon::MENU_TAB_ICON_ITEMS, "Items"),
          std::pair(Icon::MENU_TAB_ICON_BOOSTS, "Default"), std::pair(Icon::MENU_TAB_ICON_TINKREL_ALL, "TinkrelAll"),
          std::pair(Icon::MENU_TAB_ICON_TINKREL_EQUIPPED, "TinkrelEquipped"),
          std::pair(Icon::MENU_TAB_ICON_TINKREL_FAVORITES, "TinkrelFavorites"),
          std::pair(Icon::MENU_TAB_ICON_BOUNTY_BOARD, "BountyBoard"),
          std::pair(Icon::MENU_TAB_ICON_DAILY_MISSIONS, "DailyMissions"),
          std::pair(Icon::MENU_TAB_ICON_MISSIONS, "Missions"), std::pair(Icon::MENU_TAB_ICON_CHAT, "Chat"),
          std::pair(Icon::MENU_TAB_ICON_PROFILE_ME, "Me"), std::pair(Icon::MENU_TAB_ICON_PROFILE_FRIENDS, "Friends"),
          std::pair(Icon::MENU_TAB_ICON_GUILD, "Guild"), std::pair(Icon::MENU_TAB_ICON_MANAGE_GUILD, "ManageGuild")})
        catalog->Set(EnumName(icon), &Template::SetMenuTabIconTemplate, {.Portrait = icon, .Icon = asset});
});

} // namespace

} // namespace Sandbox
