#pragma once

#include "engine/graphics/Texture.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Host {

using namespace Engine;

/// The phone's screen on the desktop. The mouse is the finger, Escape the back key.
class Window {
public:
    static bool HasDisplay();

    /// Throws IoError if it cannot be opened.
    explicit Window(Vector2Int screenSize);

    /// Hands what the user did to the engine; false once the window is closed.
    bool PumpInput();
    void Show(const Texture& picture);

private:
    struct Video {
        Video();
        ~Video();
    };

    /// Shows the last picture again.
    void Present();

    template <class T>
    using Handle = std::unique_ptr<T, void (*)(T*)>;

    Vector2Int m_size;
    Video m_video;
    Handle<SDL_Window> m_window;
    Handle<SDL_Renderer> m_renderer;
    Handle<SDL_Texture> m_texture;
};

} // namespace Host
