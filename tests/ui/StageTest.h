#pragma once

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "sandbox/content/Authored.h"
#include "sandbox/device/Device.h"
#include "sandbox/tour/UiStage.h"
#include "signals/SignalBus.h"
#include "tests/support/ContainerTest.h"
#include "ui/kit/UIRootView.h"
#include "ui/screens/UIViewController.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

/// A phone of its own, and no server.
class PhoneTest : public ContainerTest {
protected:
    Sandbox::Device& GetDevice() { return m_device; }

private:
    Sandbox::Device m_device{GetRuntime(), Folder()};
};

/// The game's UI with its authored templates, and no game behind it, on a fixture that supplies the phone.
template <class Fixture>
class WithStage : public Fixture {
protected:
    static constexpr double FADE_SECONDS = 0.3;

    WithStage() { BuildStage(); }
    ~WithStage() override { this->StopEngine(); }

    /// Also anew, after the fixture has restarted the engine.
    void BuildStage()
    {
        Sandbox::Authored::Mount();
        Instantiate(Content::Load<SceneObject>("tour/Stage"));
        this->RunFrames(2);
    }

    static UIWindow& Window() { return *Fixture::template Resolve<UIWindow>(); }
    static SignalBus& Bus() { return *Fixture::template Resolve<SignalBus>(); }

    /// Puts a copy of the content into the window, where it fills the screen unless it says otherwise.
    template <class T>
    Ref<T> Place(std::string_view json)
    {
        const Ref<T> placed = Instantiate(Content::Parse<T>(json), Ref(&Window().RootView()->GetTransform()));
        this->RunFrames(2);
        return placed;
    }

    /// The active object of that name.
    static Ref<SceneObject> Find(const Component& root, std::string_view name)
    {
        for (const Ref<Transform>& transform : root.GetComponentsInChildren<Transform>()) {
            if (transform->ObjectName() == name)
                return transform->GetSceneObject();
        }
        return {};
    }

    void Tap(SceneObject& object)
    {
        this->RunFrames();
        InputFeed::Tap(RectTransform::Of(object).ScreenRect().Center());
        this->RunFrames(2);
    }
    void Tap(const Component& component) { Tap(component.GetSceneObject()); }
    void Tap(const Component& root, std::string_view name) { Tap(*Find(root, name)); }

    void PressBack()
    {
        InputFeed::Strike(Key::Escape);
        this->RunSeconds(FADE_SECONDS);
    }
};

using StageTest = WithStage<PhoneTest>;

} // namespace Tavro
