#pragma once

#include "engine/scene/Component.h"
#include "protocol/common/Language.h"
#include "signals/ISignalListener.h"

namespace Tavro {

using Corvane::SharedProtos::Common::Language;
struct LanguageDidChangeSignal;

/// Shows its mark while the language it stands for is the chosen one, so that a list of languages says which is in use.
class ChosenLanguageMark final : public Component, public ISignalListener<LanguageDidChangeSignal> {
public:
    static void Describe(TypeBuilder<ChosenLanguageMark>& type);

    void OnSignalFired(const LanguageDidChangeSignal&) override { Refresh(); }

protected:
    void OnAwake() override { Refresh(); }

private:
    void Refresh();

    Language m_language = Language::LANGUAGE_EN;
    Ref<SceneObject> m_mark;
};

} // namespace Tavro
