#include "widgets/tinkrels/TinkrelHalvorn.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "robots/models/CharacterModel.h"
#include "robots/tinkrels/TinkrelFactory.h"
#include "robots/tinkrels/TinkrelInspectHelper.h"
#include "ui/api/util/ComponentExtensions.h"

namespace Tavro {

void TinkrelHalvorn::Describe(TypeBuilder<TinkrelHalvorn>& type)
{
    // Missing where no companion art is installed; the view then stays empty.
    type.Inject(&TinkrelHalvorn::m_tinkrelFactory, Optional);
}

void TinkrelHalvorn::ConfigureAsync(Protos::Tinkrel::Tinkrel tinkrel)
{
    Configure(this, tinkrel, ++m_configureAsyncTaskID);
}

Task<> TinkrelHalvorn::Configure(Ref<TinkrelHalvorn> self, Protos::Tinkrel::Tinkrel tinkrel, uint32_t request)
{
    if (!self->m_tinkrelFactory)
        co_return;
    const Ref<CharacterModel> model = co_await self->m_tinkrelFactory->Create(tinkrel, nullptr, std::nullopt);
    if (!model)
        co_return;
    // A model built for a superseded request, or for a view that went, has no parent and would stay in the scene.
    if (!self || request != self->m_configureAsyncTaskID) {
        Destroy(&model->GetSceneObject());
        co_return;
    }
    self->Show(model);
}

void TinkrelHalvorn::Show(const Ref<CharacterModel>& model)
{
    m_tinkrelInspectHelper = model->GetComponentInChildren<TinkrelInspectHelper>();
    if (m_tinkrelInspectHelper)
        m_tinkrelInspectHelper->ConfigureForInspect(true);
    GetSceneObject().SetActive(true);
    ComponentExtensions::ConfigureHalvorn(*this, *this, Ref(&model->GetSceneObject()), nullptr);
}

} // namespace Tavro
