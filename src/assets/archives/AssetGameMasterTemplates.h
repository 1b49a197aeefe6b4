/*
 * Converts the service's character and tinkrel messages into records and keeps them in two maps,
 * one record for each key. The setters fill the maps, and the getters lend out pointers into them,
 * so the records stay owned by this object. Disabled entries are kept and returned like the
 * others: whoever reads a record has to check IsEnabled.
 */
#pragma once

#include "assets/api/archives/IAssetGameMasterTemplates.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Text.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The asset templates, as the template service fills them.
class AssetGameMasterTemplates final : public IAssetGameMasterTemplates {
public:
    // Shared by all tinkrels; the setter puts it into each record instead of reading a sheet from
    // the message.
    static constexpr const char* TINKREL_PORTRAIT_SHEET = "TinkrelPortraits";

    std::vector<const CharacterAssetData*> CharacterAssets() const override { return Records(m_characterAssets); }
    std::vector<const TinkrelAssetData*> TinkrelAssets() const override { return Records(m_tinkrelAssets); }
    const CharacterAssetData* TryGetCharacterAssetData(Protos::Common::Character character) const override
    {
        return m_characterAssets.TryGet(character);
    }
    const TinkrelAssetData* TryGetTinkrelAssets(Protos::Tinkrel::Tinkrel tinkrel) const override
    {
        return m_tinkrelAssets.TryGet(tinkrel);
    }

    void SetCharacterAssetData(const Protos::Settings::CharacterAssetTemplateProto& proto)
    {
        // A second message for the same character replaces the whole record, so no field of the
        // old one survives. The raid POI prefab has no field taken from the message: its name is
        // derived from the combat prefab's, so "Bolt.prefab" gives "BoltRaidPOI.prefab".
        m_characterAssets[proto.Character] = {
            .IsEnabled = proto.Enabled,
            .Character = proto.Character,
            .AssetBundleName = proto.AssetBundleName,
            .AssetLargeIcon = proto.AssetLargeIcon,
            .AssetSmallIcon = proto.AssetSmallIcon,
            .CombatPrefabName = proto.PrefabName,
            .MapPrefabName = proto.MapPrefabName,
            .UIPrefabName = proto.UiPrefabName,
            .RaidBackgroundPrefabName = proto.RaidBackgroundPrefabName,
            .RaidPOIPrefabName = Text::Replace(proto.PrefabName, ".prefab", "RaidPOI.prefab"),
        };
    }

    void SetTinkrelAssetData(const Protos::Settings::TinkrelAssetTemplateProto& proto)
    {
        // Replaces any earlier record of this tinkrel. The initializers must keep the order in
        // which the struct declares its fields, which is not the order used for characters.
        m_tinkrelAssets[proto.Tinkrel] = {
            .IsEnabled = proto.Enabled,
            .Tinkrel = proto.Tinkrel,
            .AssetBundleName = proto.AssetBundleName,
            .AssetLargeIcon = proto.AssetLargeIcon,
            .AssetSmallIcon = proto.AssetSmallIcon,
            .PrefabName = proto.PrefabName,
            .UIPrefabName = proto.UiPrefabName,
            .MapPrefabName = proto.MapPrefabName,
            .AssetSpriteSheet = TINKREL_PORTRAIT_SHEET,
        };
    }

private:
    template <class Key, class Record>
    static std::vector<const Record*> Records(const OrderedMap<Key, Record>& map)
    {
        std::vector<const Record*> records;
        // The loop must bind by reference: the address of a copy would dangle once the loop moved
        // on.
        for (const auto& [key, record] : map)
            records.push_back(&record);
        return records;
    }

    OrderedMap<Protos::Common::Character, CharacterAssetData> m_characterAssets;
    OrderedMap<Protos::Tinkrel::Tinkrel, TinkrelAssetData> m_tinkrelAssets;
};

} // namespace Tavro
