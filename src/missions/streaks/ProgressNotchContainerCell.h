#pragma once

#include "ui/kit/UIView.h"

#include <cstdint>

namespace Tavro {

/// Where one step of a streak stands.
enum class StreakRewardStatus : int32_t {
    NotCollected,
    Collected,
    Current,
    /// Today's step, which cannot be taken yet.
    CurrentNotAvailable,
};

/// One notch of a streak's bar: complete, current or still to come.
class ProgressNotchContainerCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ProgressNotchContainerCell>& type);

    void Prepare(StreakRewardStatus status);

private:
    Ref<SceneObject> m_completeNotch;
    Ref<SceneObject> m_incompleteNotch;
    Ref<SceneObject> m_currentNotch;
};

} // namespace Tavro
