/*
 * Puts one story item into the shared template catalog, with its display texts and category.
 */
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/TemplateCatalog.h"

namespace Sandbox {

// What the AR intro hands over: the guardian badge, a story item.

namespace {

using Protos::Item::ItemType;
using Template = TemplateCatalog::Template;

const Server::Feature AR_INTRO([](Server& server) {
    // One name serves as the catalog key and as the stem of both text ids, so a changed enum entry
    // changes all three together.
    const std::string name = EnumName(ItemType::ITEM_STORY_GUARDIAN_BADGE);
    server.State<TemplateCatalog>()->Set(
        name, &Template::SetItemTemplate,
        {.ItemType = ItemType::ITEM_STORY_GUARDIAN_BADGE,
         .ItemDisplay = Protos::Settings::ItemDisplayTemplateProto{.Name = "ID_" + name + "_NAME",
                                                                   .Description = "ID_" + name + "_DESCRIPTION"},
         .ItemCategoryType = Protos::Item::ItemCategoryType::ITEM_CATEGORY_TYPE_STORY});
});

} // namespace

} // namespace Sandbox
