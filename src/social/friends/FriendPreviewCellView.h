#pragma once

#include "engine/math/Color.h"
#include "engine/object/Event.h"
#include "engine/routine/Routine.h"
#include "ui/cells/UITableCell.h"

namespace Nerin {
class UITextView;
} // namespace Nerin

namespace Tavro {

class UIButton;

/// A player's name with a button to add or remove them as a friend, and one to send a gift.
class FriendPreviewCellView final : public UITableCell {
public:
    static void Describe(TypeBuilder<FriendPreviewCellView>& type);

    void SetName(const std::string& name);
    const std::string& PlayerId() const { return m_playerPlayerId; }
    void SetPlayerId(std::string playerId) { m_playerPlayerId = std::move(playerId); }
    /// Removing for a friend, adding otherwise.
    void SetIsFriend(bool isFriend);
    /// Reflows the row around the button a frame later, when the cell is showing.
    void SetShowsGiftButton(bool isShown);

    Event<FriendPreviewCellView&> OnActionTap;
    Event<FriendPreviewCellView&> OnGiftTap;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnActionButtonTapped() { OnActionTap(*this); }
    void OnGiftButtonTapped() { OnGiftTap(*this); }
    Routine RebuildLayoutNextFrame();

    Ref<Nerin::UITextView> m_nameText;
    Ref<UIButton> m_actionButton;
    Ref<UIButton> m_giftButton;
    Engine::Color m_primaryColor = Engine::Color::White();
    Engine::Color m_dangerousColor = Engine::Color::White();
    std::string m_playerPlayerId;
};

} // namespace Tavro
