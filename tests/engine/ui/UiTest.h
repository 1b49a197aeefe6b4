#pragma once

#include "engine/content/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Engine {

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << fmt::format("({}, {}, {}, {})", rect.x, rect.y, rect.width, rect.height);
}

/// Shows authored objects on a canvas of 540 by 960, and plays a finger on them.
class UiTest : public EngineTest {
protected:
    /// Replaces what is shown with the given members of "children".
    void Show(std::string_view children)
    {
        DestroyImmediate(m_root);
        m_root = Instantiate(Content::Parse(fmt::format(R"({{"Canvas": {{}}, "children": {{{}}}}})", children)));
        RunFrames();
    }

    SceneObject& At(std::string_view path) const { return m_root->GetTransform().Find(path)->GetSceneObject(); }

    template <class T>
    T& Get(std::string_view path) const
    {
        return *At(path).GetComponent<T>();
    }

    /// From the top left of the screen, as a design gives it, in whole pixels.
    Rect Box(std::string_view path) const
    {
        const Rect rect = RectTransform::Of(At(path)).ScreenRect();
        return {Math::Round(rect.x), Math::Round(960 - rect.YMax()), Math::Round(rect.width), Math::Round(rect.height)};
    }

    Vector2 Middle(std::string_view path) const { return RectTransform::Of(At(path)).ScreenRect().Center(); }

    void PlayInput() { ASSERT_TRUE(RunUntil(InputFeed::IsDrained)); }

    void Tap(std::string_view path)
    {
        InputFeed::Tap(Middle(path));
        PlayInput();
    }

    /// Leaves the finger down.
    void Drag(Vector2 from, Vector2 step, int frames)
    {
        InputFeed::TouchDown(from);
        for (int frame = 0; frame < frames; ++frame) {
            InputFeed::TouchMove(m_finger = from += step);
            PlayInput();
        }
    }

    void Lift()
    {
        InputFeed::TouchUp(m_finger);
        PlayInput();
    }

    Ref<SceneObject> m_root;
    Vector2 m_finger;
};

} // namespace Engine
