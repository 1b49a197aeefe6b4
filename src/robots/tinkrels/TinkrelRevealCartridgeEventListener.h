#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// Sits beside the animator of a cartridge's reveal and passes on the clip event at which the cartridge has turned
/// into its companion.
class TinkrelRevealCartridgeEventListener final : public Component {
public:
    static void Describe(TypeBuilder<TinkrelRevealCartridgeEventListener>& type);

    /// Called by the reveal's clip event.
    void OnCartridgeTransformedEvent() { m_cartridgeTransformed(); }
    Event<>& CartridgeTransformed() { return m_cartridgeTransformed; }

private:
    Event<> m_cartridgeTransformed;
};

} // namespace Tavro
