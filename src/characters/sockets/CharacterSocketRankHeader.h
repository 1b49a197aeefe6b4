#pragma once

#include "characters/sockets/SocketRankHeader.h"
#include "robots/loadout/CharacterLoadout.h"

namespace Tavro {

class BotItemSlotView;

/// The rank of a boost-core slot above the screens that fill it, with what the next rank needs and a button to the
/// slot's upgrade screen.
class CharacterSocketRankHeader final : public SocketRankHeader {
public:
    static constexpr const char* SLOT_RANK_REQUIREMENT_ID = "ID_TITLE_SLOT_RANK_REQUIREMENT_FORMATTER";
    static constexpr const char* SLOT_RANK_DESCRIPTION_ID = "ID_TITLE_BOOST_CORE_RANK_REQUIREMENT_FORMATTER";
    static constexpr const char* INSUFFICIENT_SLOT_RANK_DESCRIPTION_ID =
        "ID_TITLE_BOOST_CORD_INSUFFICIENT_RANK_FORMATTER";
    static constexpr const char* SLOT_MAX_RANK_ID = "ID_TITLE_UPGRADE_SLOT_PROMPT_MAX";

    static void Describe(TypeBuilder<CharacterSocketRankHeader>& type) { type.NoMembers(); }

    void Initialize(Ref<BotItemSlotView> slotView);
    void RefreshHeader() override;

    const CharacterModItemSlot& CurrentSlot() const { return m_currentSlot; }

private:
    void OnUpgradeDidTap() override;
    bool IsOwnSocketScreen(const ViewControllerWillUnloadSignal& signal) const override;
    void OnRefreshedAfterSocketScreen() override;

    CharacterModItemSlot m_currentSlot;
    Ref<BotItemSlotView> m_slotView;
};

} // namespace Tavro
