/*
 * Holds authored defaults for the friends list cache and for codenames, read through the settings
 * interface and adjusted by a signal.
 */
#pragma once

#include "engine/scene/Asset.h"
#include "engine/ui/widgets/TextField.h"
#include "signals/ISignalListener.h"
#include "social/api/settings/ISocialSettings.h"

namespace Tavro {

struct GlobalSocialSettingsDidUpdateSignal;

/// The authored social settings; a positive codename length from the server replaces the authored one for the run.
class SocialSettings final : public Asset,
                             public ISocialSettings,
                             public ISignalListener<GlobalSocialSettingsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<SocialSettings>& type);

    float FriendsListCacheInterval() const override { return m_friendsListCacheInterval; }
    // The return type is qualified because this method has the same name and hides the type inside
    // the class.
    Tavro::CodenameOptions CodenameOptions() const override;
    void OnSignalFired(const GlobalSocialSettingsDidUpdateSignal& signal) override;

private:
    float m_friendsListCacheInterval = 60;
    // This value applies until a signal brings a positive length; later reads of CodenameOptions
    // then carry the new one.
    int32_t m_codenameMaxLength = 15;
    TextContentType m_codenameContentType = TextContentType::Alphanumeric;
    std::string m_descriptionStringID = "ID_CODENAME_CHANGE_RULES_DESCRIPTION";
    std::string m_codenamePrefix1 = "ID_CODENAME_TOP_";
    std::string m_codenamePrefix2 = "ID_CODENAME_END_";
};

} // namespace Tavro
