/*
 * Shows finished pictures in an SDL window and turns SDL's events into calls on InputFeed. Show
 * copies a picture into a texture that Present puts on the window, and PumpInput uses Present
 * again when the window has changed. The engine counts rows from the bottom and SDL from the top,
 * so both input and pictures are flipped on the way through.
 */
#include "app/Window.h"

#include "engine/base/Error.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace Host {

namespace {

constexpr float MAX_SHARE_OF_DESKTOP = 0.92f;

// clang-format off
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}, {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl}, {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt},
};
// clang-format on

Key KeyOf(SDL_Keycode code)
{
    // Letters and digits are mapped by their distance from the first one, so Key must list them in
    // an unbroken row: SDLK_c becomes Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
    const auto found = std::ranges::find(KEYS, code, &std::pair<SDL_Keycode, Key>::first);
    return found != std::end(KEYS) ? found->second : Key::None;
}

void FeedButton(const SDL_MouseButtonEvent& event, Vector2 position)
{
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT)
        return isDown ? InputFeed::TouchDown(position) : InputFeed::TouchUp(position);
    // Every button other than left and right counts as the middle one.
    const MouseButton button = event.button == SDL_BUTTON_RIGHT ? MouseButton::Right : MouseButton::Middle;
    isDown ? InputFeed::MouseDown(button) : InputFeed::MouseUp(button);
}

void Feed(const SDL_Event& event, int screenHeight)
{
    // With a height of 800, SDL's top row 0 becomes 799 and its row 799 becomes 0.
    const auto at = [=](int x, int y) { return Vector2Int{x, screenHeight - 1 - y}.ToVector2(); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FeedButton(event.button, at(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
        // A move counts as the finger's only while the left button is held.
        if (event.motion.state & SDL_BUTTON_LMASK)
            return InputFeed::TouchMove(at(event.motion.x, event.motion.y));
        return InputFeed::MouseMove(at(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Keys without a counterpart are dropped here; what they type still arrives as
        // SDL_TEXTINPUT.
        if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None)
            event.type == SDL_KEYDOWN ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
        return;
    case SDL_TEXTINPUT:
        return InputFeed::TypeText(event.text.text);
    }
}

template <class T>
T* Required(T* made)
{
    // When this throws in Window's constructor, the members already made are destroyed again.
    if (!made)
        throw IoError("Cannot open a window: {}", SDL_GetError());
    return made;
}

SDL_Window* OpenWindow(Vector2Int size)
{
    // These bounds stand if SDL cannot fill them in, and the scale then comes to 1.
    SDL_Rect desktop{0, 0, INT_MAX, INT_MAX};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Only the height limits the window, and it is never enlarged. A 1080 by 2400 screen on a
    // desktop 1080 high gets the scale 0.92 * 1080 / 2400 = 0.414 and opens at 447 by 994.
    const float scale = std::min(1.f, MAX_SHARE_OF_DESKTOP * static_cast<float>(desktop.h) / size.ToVector2().y);
    const Vector2 fitted = size.ToVector2() * scale;
    return SDL_CreateWindow("Corvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Math::RoundToInt(fitted.x),
                            Math::RoundToInt(fitted.y), SDL_WINDOW_RESIZABLE);
}

} // namespace

Window::Video::Video()
{
    // The hints are set before the window, renderer and texture are made, since SDL reads them at
    // that time.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The picture is already drawn, so no graphics driver need be loaded.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw IoError("Cannot open a window: {}", SDL_GetError());
}

Window::Video::~Video()
{
    SDL_Quit();
}

bool Window::HasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as no display.
        return value && *value;
    });
}

// The order of the members matters: the video system comes up first, then window, renderer and
// texture, each needing the one before. They are torn down in reverse.
Window::Window(Vector2Int screenSize)
    : m_size(screenSize)
    , m_window(Required(OpenWindow(m_size)), &SDL_DestroyWindow)
    , m_renderer(Required(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE)), &SDL_DestroyRenderer)
    , m_texture(Required(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING,
                                           m_size.x, m_size.y)),
                &SDL_DestroyTexture)
{
    // SDL now fits the picture to a window of any size with its proportions kept, and gives mouse
    // positions in screen pixels, as Feed expects.
    SDL_RenderSetLogicalSize(m_renderer.get(), m_size.x, m_size.y);
}

bool Window::PumpInput()
{
    bool isUncovered = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        // Any window event counts, but the picture is presented just once, after the queue is
        // empty.
        isUncovered |= event.type == SDL_WINDOWEVENT;
        Feed(event, m_size.y);
    }
    // The desktop may have lost the picture, which is drawn only when it changes.
    if (isUncovered)
        Present();
    return true;
}

void Window::Show(const Texture& picture)
{
    const int width = std::min(m_size.x, picture.Width());
    for (int y = 0; y < std::min(m_size.y, picture.Height()); ++y) {
        // Rows go one by one because their order is reversed: in a texture 800 high, picture row 0
        // lands in row 799. Each pixel takes four bytes.
        const SDL_Rect row{0, m_size.y - 1 - y, width, 1};
        SDL_UpdateTexture(m_texture.get(), &row, &picture.Pixels()[y * picture.Width()], width * 4);
    }
    Present();
}

void Window::Present()
{
    // Clears the bars beside the picture too, which the copy does not cover when the proportions
    // differ.
    SDL_RenderClear(m_renderer.get());
    SDL_RenderCopy(m_renderer.get(), m_texture.get(), nullptr, nullptr);
    SDL_RenderPresent(m_renderer.get());
}

} // namespace Host

/// SDL never lets the desktop's message bus free its buffer, which the leak sanitizer would report.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}
