#pragma once

#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"
#include "ui/halvorn/Halvorn.h"

namespace Tavro {

class CharacterModel;
class TinkrelFactory;
class TinkrelInspectHelper;

/// Shows one companion's model in a screen, in its inspect pose. The latest request wins.
class TinkrelHalvorn final : public Halvorn {
public:
    static void Describe(TypeBuilder<TinkrelHalvorn>& type);

    void ConfigureAsync(Protos::Tinkrel::Tinkrel tinkrel);
    const Ref<TinkrelInspectHelper>& InspectHelper() const { return m_tinkrelInspectHelper; }

private:
    static Task<> Configure(Ref<TinkrelHalvorn> self, Protos::Tinkrel::Tinkrel tinkrel, uint32_t request);
    void Show(const Ref<CharacterModel>& model);

    Ref<TinkrelFactory> m_tinkrelFactory;
    Ref<TinkrelInspectHelper> m_tinkrelInspectHelper;
    uint32_t m_configureAsyncTaskID = 0;
};

} // namespace Tavro
