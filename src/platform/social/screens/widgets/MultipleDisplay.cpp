/*
 * Turns pages made from a list of prefabs, one current at a time, and plays transitions as they
 * change. Next, Back and a page's own buttons all work through SelectIndex, which creates the new
 * page, starts the old one on its way out and reports the index through SetSelectedIndex. Pages
 * still leaving wait in m_leavingItems until their own change is done. Initialize must come first,
 * since without a current page SelectIndex does nothing.
 */
#include "platform/social/screens/widgets/MultipleDisplay.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/screens/GuiTransition.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial {

void MultipleDisplayItem::Describe(TypeBuilder<MultipleDisplayItem>& type)
{
    type.Field<&MultipleDisplayItem::m_transitionsInForNext>(Optional)
        .Field<&MultipleDisplayItem::m_transitionsOutForNext>(Optional)
        .Field<&MultipleDisplayItem::m_transitionsInForBack>(Optional)
        .Field<&MultipleDisplayItem::m_transitionsOutForBack>(Optional)
        .Field<&MultipleDisplayItem::m_canvasGroup>(Optional)
        .Method<&MultipleDisplayItem::OnNext>()
        .Method<&MultipleDisplayItem::OnBack>();
}

void MultipleDisplayItem::Initialize(Callback<> onNext, Callback<> onBack)
{
    m_onNext = std::move(onNext);
    m_onBack = std::move(onBack);
}

void MultipleDisplayItem::OnNext()
{
    if (m_onNext)
        m_onNext();
}

void MultipleDisplayItem::OnBack()
{
    if (m_onBack)
        m_onBack();
}

void MultipleDisplayGuiController::Describe(TypeBuilder<MultipleDisplayGuiController>& type)
{
    type.Field<&MultipleDisplayGuiController::m_displayItemPrefabs>()
        .Field<&MultipleDisplayGuiController::m_displayItemParent>()
        .Method<&MultipleDisplayGuiController::Next>()
        .Method<&MultipleDisplayGuiController::Back>();
}

void MultipleDisplayGuiController::Initialize(Callback<> onUpdateIndex, int startIndex)
{
    // Stored first, because SetSelectedIndex below reports the starting index through it; by then
    // the page already exists.
    m_onUpdateIndex = std::move(onUpdateIndex);
    m_currentDisplayItem = CreatePage(startIndex);
    // The first page plays no transition in, so its opacity is set directly.
    if (const Ref<CanvasGroup>& group = m_currentDisplayItem->GetCanvasGroup())
        group->SetAlpha(1);
    SetSelectedIndex(startIndex);
}

void MultipleDisplayGuiController::SetSelectedIndex(int index)
{
    m_selectedIndex = index;
    if (m_onUpdateIndex)
        m_onUpdateIndex();
}

size_t MultipleDisplayGuiController::PageCount() const
{
    // Gives 1 at rest and 2 during one change; a second change begun before the first has finished
    // gives 3.
    return (m_currentDisplayItem ? 1 : 0) + m_leavingItems.size();
}

Ref<MultipleDisplayItem> MultipleDisplayGuiController::CreatePage(int index)
{
    if (index < 0 || index >= NumItems())
        throw OutOfRangeError("There is no page {} of {}", index, NumItems());
    const Ref<MultipleDisplayItem> page = Instantiate(m_displayItemPrefabs[size_t(index)], m_displayItemParent);
    page->Initialize({this, &MultipleDisplayGuiController::Next}, {this, &MultipleDisplayGuiController::Back});
    return page;
}

void MultipleDisplayGuiController::SelectIndex(int index)
{
    if (!m_currentDisplayItem || index == m_selectedIndex)
        return;
    // Created before anything else changes: should the index be out of range, the throw leaves the
    // current page and index as they were.
    const Ref<MultipleDisplayItem> page = CreatePage(index);
    const Ref<MultipleDisplayItem> leaving = m_currentDisplayItem;
    // Needs the old m_selectedIndex, which SetSelectedIndex overwrites at the end. Going from 0 to
    // 2 is a single forward change, and page 1 is not created.
    const bool forward = index > m_selectedIndex;

    std::vector<Promises::IFuture> futures;
    for (const Ref<GuiTransition>& transition : forward ? page->TransitionsInForNext() : page->TransitionsInForBack())
        futures.push_back(transition->Play());
    for (const Ref<GuiTransition>& transition :
         forward ? leaving->TransitionsOutForNext() : leaving->TransitionsOutForBack())
        futures.push_back(transition->Play());

    // Listed before the completion handler is attached: if that ran at once, its erase would
    // otherwise find nothing and the page would stay counted.
    m_leavingItems.push_back(leaving);
    m_currentDisplayItem = page;
    // The page this change leaves goes when its transitions are done, even if a later change has begun meanwhile:
    // that change's own leaving page is not this one.
    Promises::PromiseUtil::WhenAllThenDisposeParams(futures)
        .OnCompleted({this,
                      [this, leaving] {
                          std::erase(m_leavingItems, leaving);
                          if (leaving)
                              Destroy(&leaving->GetSceneObject());
                      }})
        .Dispose();
    SetSelectedIndex(index);
}

void MultipleDisplayGuiController::Next()
{
    // With three pages, index 2 fails 2 < 2 and nothing happens; with no pages, 0 < -1 fails too.
    if (m_selectedIndex < NumItems() - 1)
        SelectIndex(m_selectedIndex + 1);
}

void MultipleDisplayGuiController::Back()
{
    if (m_selectedIndex > 0)
        SelectIndex(m_selectedIndex - 1);
}

} // namespace Veltrix::Platform::CrossGameSocial
