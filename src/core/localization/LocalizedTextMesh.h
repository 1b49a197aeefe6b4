#pragma once

#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Engine {
class Label;
}

namespace Tavro {

struct LanguageDidChangeSignal;
struct LocalizationStringBundlesDidUpdateSignal;

/// Shows the text of a string id in a label, and keeps it in step with the language and the string bundles.
class LocalizedTextMesh : public Component,
                          public ISignalListener<LanguageDidChangeSignal>,
                          public ISignalListener<LocalizationStringBundlesDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<LocalizedTextMesh>& type);

    /// The string id, not what is shown.
    const std::string& GetText() const { return m_localizedStringID; }
    void SetText(std::string id);
    // These two give what is shown.
    std::string SetFormattedText(std::string id, std::vector<std::string> variables);
    std::string RefreshString();

    /// The authored label, or else that of the same object.
    const Ref<Label>& TextMesh();

    void OnSignalFired(const LanguageDidChangeSignal&) override { RefreshString(); }
    void OnSignalFired(const LocalizationStringBundlesDidUpdateSignal&) override { RefreshString(); }

protected:
    void OnAwake() override { RefreshString(); }

private:
    std::string m_localizedStringID;
    Ref<Label> m_textMeshToLocalize;
    std::vector<std::string> m_variables;
};

} // namespace Tavro
