#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// A busy indicator that stays for a least time, so that it never flickers.
class Spinner final : public Component {
public:
    static void Describe(TypeBuilder<Spinner>& type);

    void Show();
    void Hide();

private:
    Task<> HideAfter(float seconds);

    Ref<SceneObject> m_spinner;
    float m_minTimeToShowInSeconds = 0.75f;
    float m_startTime = 0;
    Task<> m_delayedHide; ///< Not a routine, which would leave it showing if its screen were deactivated meanwhile.
};

} // namespace Tavro
