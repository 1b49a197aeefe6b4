#pragma once

#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Engine {
class Label;
}

namespace Tavro {

class ILocalizationManager;
struct LocalizationStringBundlesDidUpdateSignal;

/// Types the numbered boot messages below what its label already shows.
class BootTextLoader final : public Component, public ISignalListener<LocalizationStringBundlesDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<BootTextLoader>& type);

    /// First waits for the string bundles.
    Routine StartMessages(Callback<> callback = {});
    Routine TypeCharacters(Callback<> callback = {});
    /// Adds the messages from number 0 up to the first that is missing.
    void EnumerateLoadingTextString();

    void OnSignalFired(const LocalizationStringBundlesDidUpdateSignal&) override { m_stringsReady = true; }

private:
    std::vector<std::string> SplitIntoSteps(const std::string& entry) const;

    Ref<Label> m_loadingText;
    float m_delayPerCharacter = 0;
    bool m_typeCharacters = false; ///< Otherwise a whole message at a time.
    std::string m_baseStringTemplate = "ID_LOADING_TEXT";
    Ref<ILocalizationManager> m_localizationManager;
    std::vector<std::string> m_loadingEntries;
    bool m_stringsReady = false;
};

} // namespace Tavro
