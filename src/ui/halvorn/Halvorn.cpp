#include "ui/halvorn/Halvorn.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/halvorn/HalvornParts.h"

namespace Tavro {

void Halvorn::Describe(TypeBuilder<Halvorn>& type)
{
    type.Inject(&Halvorn::m_halvornSceneManager, Optional);
}

Transform& Halvorn::ParentContainer()
{
    return m_halvornSceneManager ? m_halvornSceneManager->GetTransform() : Nerin::Halvorn::ParentContainer();
}

} // namespace Tavro
