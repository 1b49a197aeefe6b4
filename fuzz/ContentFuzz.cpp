#include "engine/content/Content.h"
#include "engine/runtime/Runtime.h"

using namespace Engine;

// Content comes in downloaded bundles. The file may refer to itself, and to one other.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Runtime runtime;
    Content::AddFile("Self.json", AsText({data, size}));
    Content::AddFile("Part.json", R"({"Light": {}, "children": {"Inner": {"MeshRenderer": {}}}})");
    try {
        if (const auto loaded = Content::Load<SceneObject>("Self"))
            Instantiate(loaded, {.parent = SceneObject::CreateTemplate("Holder")->GetTransform()});
    } catch (const ContentError&) {
    }
    return 0;
}
