/*
 * Declares the settings asset that is read through ITinkrelSettings. Its values are authored data,
 * apart from the nickname limit, which the signal handler can overwrite, and the name lookup,
 * which is derived from the filter list.
 */
#pragma once

#include "companions/api/ITinkrelSettings.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Asset.h"
#include "signals/ISignalListener.h"
#include "signals/SettingsSignals.h"

namespace Tavro {

/// The authored companion settings. The server's nickname limit replaces the authored one when it is above 0.
class TinkrelSettings final : public Asset,
                              public ITinkrelSettings,
                              public ISignalListener<GlobalTinkrelSettingsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<TinkrelSettings>& type);

    const std::vector<TinkrelFilter>& Filters() const override { return m_filters; }
    const std::vector<Protos::UI::MenuTabIcon>& MenuTabIcons() const override { return m_menuTabIcons; }
    // Built on each call, so a caller that keeps the options misses a limit that arrives later.
    TinkrelNicknameOptions NicknameOptions() const override;
    // May be null, since the field is Optional.
    const Ref<Engine::Sprite>& DefaultPortraitImage() const override { return m_defaultPortraitImage; }
    TinkrelFilter GetFilterByName(const std::string& displayName) const override;

    void OnSignalFired(const GlobalTinkrelSettingsDidUpdateSignal& signal) override;

private:
    /// A later filter of the same name replaces an earlier one.
    void CacheFilters();

    std::vector<TinkrelFilter> m_filters;
    std::vector<Protos::UI::MenuTabIcon> m_menuTabIcons;
    int32_t m_nicknameMaxLength = 15;
    TextContentType m_nicknameContentType = TextContentType::Alphanumeric;
    std::string m_nicknameDescriptionStringID = "ID_TINKREL_NICKNAME_CHANGE_RULES_DESCRIPTION";
    Ref<Engine::Sprite> m_defaultPortraitImage;
    // Copies keyed by DisplayName; a change to m_filters shows here only after CacheFilters runs
    // again.
    OrderedMap<std::string, TinkrelFilter> m_cachedFilters;
};

} // namespace Tavro
