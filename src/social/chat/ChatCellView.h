#pragma once

#include "engine/ui/widgets/RecyclingList.h"
#include "social/chat/ChatData.h"

namespace Tavro {
class UIButton;
}

namespace Tavro::VeltrixChat {

/// The base of the rows of a chat's message list.
class ChatCellView : public RecycledCell {
public:
    static void Describe(TypeBuilder<ChatCellView>& type);

    /// The chat controller calls it with the entry at the row's data index whenever the row comes into view.
    /// `calculateLayout` is for the rows that measure themselves.
    virtual void SetData(const ChatDataPtr& data, bool calculateLayout);

    const ChatDataPtr& Data() const { return m_data; }
    /// The data index that the row was last given data for.
    int ShownDataIndex() const { return m_shownDataIndex; }

    /// Raised when the row's button is tapped.
    Callback<void(ChatCellView&)> SelectedMessage;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMessageSelected();

    ChatDataPtr m_data;
    int m_shownDataIndex = 0;
    Ref<UIButton> m_select;
};

} // namespace Tavro::VeltrixChat
