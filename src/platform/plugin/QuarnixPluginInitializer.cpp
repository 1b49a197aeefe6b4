/*
 * Creates the plugin's scene object and component on the first call, starts the plugin there, and
 * leads later callers to the same component through a process-wide reference.
 */
#include "platform/plugin/QuarnixPluginInitializer.h"

#include "engine/base/ProcessWide.h"
#include "engine/ports/Java.h"
#include "engine/ports/SystemInfo.h"
#include "engine/scene/SceneObject.h"
#include "platform/plugin/QuarnixPluginComponent.h"

namespace Veltrix::Quarnix {

namespace {
ProcessWide<Ref<QuarnixPluginComponent>> s_pluginComponent;
}

std::shared_ptr<IQuarnixPlugin> QuarnixPluginInitializer::Initialize(const PluginStartInfo* startInfo)
{
    Ref<QuarnixPluginComponent>& component = *s_pluginComponent;
    // A start info passed now is ignored, and a null one is accepted; only a first start needs it.
    if (component)
        return component->PluginInstance();
    if (!startInfo)
        throw ArgumentError("startInfo is null or missing");
    // Done on Android only, before the plugin's constructor loads the native bindings.
    if (SystemInfo::Current().platform == HostPlatform::Android)
        JavaObject::Class("com.veltrixlabs.vyr.pellam.PellamUtil").Call("init");

    const Ref<SceneObject> object = SceneObject::Create("QuarnixPlugin");
    component = object->AddComponent<QuarnixPluginComponent>();
    try {
        return component->StartRealPlugin(*startInfo);
    } catch (...) {
        DestroyImmediate(object); // Or the next caller would be handed no plugin, and no error.
        throw;
    }
}

} // namespace Veltrix::Quarnix
