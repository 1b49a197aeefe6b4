/*
 * Answers a collected companion by switching on the stage and cameras, starting the reveal's build
 * and presenting the collection screen for the same kind. The build runs on its own, so the screen
 * doesn't wait for the model.
 */
#include "companions/reveal/TinkrelRevealStarter.h"

#include "companions/collection/TinkrelCollectionViewController.h"
#include "companions/reveal/TinkrelReveal.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void TinkrelRevealStarter::Describe(TypeBuilder<TinkrelRevealStarter>& type)
{
    using Self = TinkrelRevealStarter;
    type.Field<&Self::m_reveal>()
        .Field<&Self::m_content>()
        .Field<&Self::m_cameraRoot>()
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_container);
}

void TinkrelRevealStarter::OnSignalFired(const TinkrelDidCollectSignal& signal)
{
    // Stage and cameras come up first, so the build and the intro begin on active objects.
    m_content->SetActive(true);
    m_cameraRoot->SetActive(true);
    m_reveal->InitializeTinkrel(signal.TinkrelType);
    // Copied because the screen's callback captures it by value and so doesn't depend on the
    // signal's lifetime.
    const Protos::Tinkrel::TinkrelV3Type kind = signal.TinkrelType;
    // The screen's signals go to the map, where the reveal and the map's screen hear them.
    m_uiWindow->PresentWith<TinkrelCollectionViewController>(
        *m_container, true, {this, [kind](TinkrelCollectionViewController& screen) { screen.Prepare(kind); }});
}

} // namespace Tavro
