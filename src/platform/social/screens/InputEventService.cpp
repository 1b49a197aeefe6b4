/*
 * Counts requests to block input and hands the back key to the newest registered listener.
 * EnableInputEvents turns its flag into a Show or Hide on the blocking manager, whose count
 * decides how long the single blocker object lives. OnUpdate consults that same count before it
 * looks at the listeners, so a held blocker silences the back key as well.
 */
#include "platform/social/screens/InputEventService.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/logging/Log.h"

namespace Veltrix::Platform::CrossGameSocial {

namespace Log = Debugging::Log;

void InputBlockingManager::Describe(TypeBuilder<InputBlockingManager>& type)
{
    type.Field<&InputBlockingManager::m_inputBlockingGuiPrefab>().Field<&InputBlockingManager::m_blockerParent>();
}

void InputBlockingManager::Show()
{
    ++m_blockingCount;
    // Later holds share the first blocker; only the count grows.
    if (!m_instance && m_inputBlockingGuiPrefab)
        m_instance = Instantiate(m_inputBlockingGuiPrefab, Placement{.parent = m_blockerParent});
}

void InputBlockingManager::Hide()
{
    if (!m_instance) {
        Log::Warn("Trying to dismiss blocker when it doesn't exist.");
        return;
    }
    // After two Show calls, the first Hide brings the count from 2 to 1 and the blocker stays; the
    // second brings it to 0 and destroys it.
    m_blockingCount = std::max(m_blockingCount - 1, 0);
    if (m_blockingCount < 1) {
        Destroy(m_instance);
        m_instance = nullptr;
    }
}

void InputEventService::Describe(TypeBuilder<InputEventService>& type)
{
    type.Field<&InputEventService::m_inputBlockingManager>();
}

void InputEventService::OnAwake()
{
    // A manager that is already set is kept.
    if (!m_inputBlockingManager)
        m_inputBlockingManager = GetSceneObject().GetOrAddComponent<InputBlockingManager>();
}

void InputEventService::Initialize(Ref<Transform> blockerParent)
{
    m_inputBlockingManager->Initialize(std::move(blockerParent));
}

void InputEventService::EnableInputEvents(bool enable, bool /*showSpinner*/, bool /*isBlocking*/)
{
    if (enable)
        m_inputBlockingManager->Hide();
    else
        m_inputBlockingManager->Show();
}

Promises::Receipt InputEventService::ListenForBackButton(Callback<> onBackButton)
{
    // Ids are not reused, so a receipt finds its own entry even after others have left the vector
    // and shifted its position.
    const uint64_t id = m_nextListenerId++;
    m_backButtonListeners.push_back({id, std::move(onBackButton)});
    return Promises::Receipt::Create({this, [this, id] {
                                          std::erase_if(m_backButtonListeners,
                                                        [id](const Listener& listener) { return listener.id == id; });
                                      }});
}

void InputEventService::OnUpdate()
{
    if (m_inputBlockingManager->IsShowing() || m_backButtonListeners.empty() || !Input::WasReleased(Key::Escape))
        return;
    // A copy: the callback may close its screen and take itself off the stack.
    const Callback<> top = m_backButtonListeners.back().onBackButton;
    top();
}

} // namespace Veltrix::Platform::CrossGameSocial
