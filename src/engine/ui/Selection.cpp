/*
 * Keeps one process-wide reference to the selected UI object. Before another object, or none,
 * replaces it, a text field that has the focus is made to give it up.
 */
#include "engine/ui/Selection.h"

#include "engine/base/ProcessWide.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/TextField.h"

namespace Engine {

namespace {

ProcessWide<Ref<SceneObject>> s_selected;

} // namespace

Ref<SceneObject> Selection::Current()
{
    return *s_selected;
}

void Selection::Set(const Ref<SceneObject>& element)
{
    if (const Ref<TextField> field = TextField::Focused(); field && &field->GetSceneObject() != element.Get())
        field->Unfocus();
    *s_selected = element;
}

} // namespace Engine
