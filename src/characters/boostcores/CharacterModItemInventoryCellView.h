#pragma once

#include "ui/cells/GenericTableCell.h"

namespace Tavro {

class BoostCoreUIView;
class CharacterModItem;
class ICharacterModItemTemplates;

/// A boost core in a table: its icon and its name.
class CharacterModItemInventoryCellView final : public GenericTableCell {
public:
    static void Describe(TypeBuilder<CharacterModItemInventoryCellView>& type);

    void Prepare(const CharacterModItem& item);

private:
    Ref<BoostCoreUIView> m_boostView;
    Ref<ICharacterModItemTemplates> m_modItemTemplates;
};

} // namespace Tavro
