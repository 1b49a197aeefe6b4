/*
 * Fills the template catalog with the avatar portraits, pairing each enum value with its icon
 * file; it registers no request handler.
 */
#include "protocol/player/Avatar.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/TemplateCatalog.h"

// The portraits that a player can choose, which the client loads from its profile pictures' sheet by these names.

namespace Sandbox {

namespace {

using Portrait = Protos::Player::AvatarPortrait;
using Template = TemplateCatalog::Template;

const Server::Feature PROFILE([](Server& server) {
    const auto catalog = server.State<TemplateCatalog>();
    for (const auto& [portrait, icon] :
         {std::pair(Portrait::AVATAR_PORTRAIT_DEFAULT, "Default.png"),
          std::pair(Portrait::AVATAR_PORTRAIT_1, "Scout.png"), std::pair(Portrait::AVATAR_PORTRAIT_2, "Ranger.png"),
          std::pair(Portrait::AVATAR_PORTRAIT_3, "Tinker.png"), std::pair(Portrait::AVATAR_PORTRAIT_4, "Warden.png"),
          std::pair(Portrait::AVATAR_PORTRAIT_5, "Drifter.png")}) {
        // The enum's name is both the template's key and the stem of its text ids: a portrait
        // named N gets ID_N as its name and ID_N_DESC as its description, so renaming an enum
        // value changes all three.
        const std::string name = EnumName(portrait);
        catalog->Set(
            name, &Template::SetClientAvatarPortraitTemplate,
            {.AvatarPortrait = portrait, .Icon = icon, .Name = "ID_" + name, .Description = "ID_" + name + "_DESC"});
    }
});

} // namespace

} // namespace Sandbox
