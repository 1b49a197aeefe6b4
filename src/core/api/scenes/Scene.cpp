/*
 * Gives a scene its described fields, its editor attributes and its bundle name.
 */
#include "core/api/scenes/Scene.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/editor/Attributes.h"

namespace Tavro {

void Scene::Describe(TypeBuilder<Scene>& type)
{
    // BuildIndex is left out, as it is set at start-up.
    type.Field<&Scene::Path>().Field<&Scene::ID>().Field<&Scene::Tags>();
}

Tarrow::MemberAttributes Scene::Attributes()
{
    return Tarrow::MemberAttributes().Add("Path", Tarrow::ScenePathAttribute{.Folders = {"Assets/Scenes"}});
}

std::string Scene::AssetBundleName() const
{
    // A Path of "Map" gives "scenes/map-scene".
    return Text::ToLower("scenes/" + Path + "-scene");
}

} // namespace Tavro
