#pragma once

#include "ui/kit/halvorn/Halvorn.h"

namespace Nerin {
class HalvornSceneManager;
}

namespace Tavro {

/// A 3-D view that keeps its scene under the UI's scene manager.
class Halvorn : public Nerin::Halvorn {
public:
    static void Describe(TypeBuilder<Halvorn>& type);

protected:
    void OnDestroy() override { ResourceCleanup(); }
    Transform& ParentContainer() override;

private:
    Ref<Nerin::HalvornSceneManager> m_halvornSceneManager;
};

} // namespace Tavro
