/*
 * Places a copy of the ground template under the root of each tile it is told about, then hands
 * the copy its tile.
 */
#include "map/tiles/kit/builders/GroundBuilder.h"

#include "engine/scene/SceneObject.h"

namespace VeltrixLabs::Client {

void GroundSegment::Describe(TypeBuilder<GroundSegment>& type)
{
    type.NoMembers();
}

void GroundBuilder::Describe(TypeBuilder<GroundBuilder>& type)
{
    type.Field<&GroundBuilder::groundPrefab>();
}

void GroundBuilder::OnTileCreated(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root)
{
    const Ref<GroundSegment> ground = Instantiate(groundPrefab, Placement{.parent = &root});
    ground->GetSceneObject().SetName(groundPrefab->ObjectName());
    // The segment shares ownership, so the tile lives at least as long as the segment refers to
    // it.
    ground->SetTile(tile);
}

} // namespace VeltrixLabs::Client
