/*
 * Holds messages back until the map can show them, then runs their actions one at a time with a
 * pause between. QueueMessage either runs an action at once or sorts it into m_queuedItems; Tick,
 * through Pop, works that list off from the front. Both ask MayShow first, and m_timer spaces the
 * actions.
 */
#include "account/messages/QueuedMessageManager.h"

#include "account/api/ftue/IFTUEState.h"
#include "core/api/scenes/ISceneManager.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/api/screens/IUIManager.h"

#include <algorithm>
#include <limits>

namespace Tavro {

void MessagePriorities::Describe(TypeBuilder<MessagePriorities>& type)
{
    type.Field<&MessagePriorities::m_priorities>();
}

int32_t MessagePriorities::GetPriority(MessagePriorityType type) const
{
    // The priority is the position in the list, so a smaller number goes first: the second kind
    // listed gets 1. A kind not listed gets the largest int32_t and sorts behind the rest.
    const auto found = std::ranges::find(m_priorities, type);
    if (found == m_priorities.end()) {
        LogError("Message Priority type {0} does not exist", EnumName(type));
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(found - m_priorities.begin());
}

void QueuedMessageManager::Describe(TypeBuilder<QueuedMessageManager>& type)
{
    using Self = QueuedMessageManager;
    // The three optional references may be null and are tested in MayShow; the other two are used
    // without a test.
    type.Inject(&Self::m_ftueManager, Optional)
        .Inject(&Self::m_sceneStateManager, Optional)
        .Inject(&Self::m_sceneManager, Optional)
        .Inject(&Self::m_uiManager)
        .Inject(&Self::m_messagePriorities);
}

bool QueuedMessageManager::MayShow() const
{
    if (!m_sceneStateManager || !m_sceneManager)
        return false; // Without scenes there is no map to show a message over.
    return !m_uiManager->ViewIsBlocked() && !(m_ftueManager && m_ftueManager->FTUEIsActive())
           && m_hasLocalizationBundles && m_assetBundlesDownloaded
           && m_sceneStateManager->CurrentSceneState() == SceneState::Active
           && m_sceneManager->CurrentSceneIs(SceneID::Map);
}

void QueuedMessageManager::QueueMessage(MessagePriorityType type, Callback<> onPopAction)
{
    // The direct path needs an empty queue and an idle timer, so a new message cannot overtake
    // waiting ones or cut the pause short.
    if (MayShow() && m_queuedItems.empty() && !m_timer.IsTiming()) {
        if (onPopAction)
            onPopAction();
        m_timer.Start();
        return;
    }
    const int32_t priority = m_messagePriorities->GetPriority(type);
    // Finds the place behind all items of the same priority: with 0, 1, 1, 2 queued, a new 1 goes
    // in before the 2.
    const auto place = std::ranges::upper_bound(m_queuedItems, priority, {}, &QueuedItem::Priority);
    m_queuedItems.insert(place, {priority, std::move(onPopAction), m_nextSequence++});
}

void QueuedMessageManager::Tick()
{
    if (!MayShow())
        return;
    // Pop stops the timer and a later tick starts it again for the next item. With three messages
    // queued at once and the map free, the first runs immediately, the second after about one
    // second and the third about a second after that.
    if (m_timer.IsTiming()) {
        if (m_timer.HasElapsed(m_popIntervalSeconds))
            Pop();
    } else if (!m_queuedItems.empty()) {
        m_timer.Start();
    }
}

void QueuedMessageManager::Pop()
{
    if (!m_queuedItems.empty()) {
        // Copied, because an action that queues a message can make the vector reallocate or put a
        // new item at the front. That is also why the item is erased by its sequence and not by
        // position.
        const QueuedItem item = m_queuedItems.front();
        // The action runs first: one that queues a message finds the queue still holding this one.
        if (item.OnPopAction)
            item.OnPopAction();
        std::erase_if(m_queuedItems, [&](const QueuedItem& queued) { return queued.Sequence == item.Sequence; });
    }
    // Stopped even when the queue was empty, which reopens the direct path in QueueMessage.
    m_timer.Stop();
}

} // namespace Tavro
