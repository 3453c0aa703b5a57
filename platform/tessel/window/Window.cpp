#include "tessel/window/Window.h"

#include "tessel/audio/Audio.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/loop/Application.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

namespace tessel {
namespace {

using PaceClock = std::chrono::steady_clock;

constexpr int MOUSE_FINGER = 0;
/// How much of the desktop a new window may take, which leaves room for its title bar.
constexpr float DESKTOP_SHARE = 0.92f;
constexpr int MIN_WINDOW_SIDE = 120;
/// A late frame is made up for by hurrying the next ones, unless it is later than this.
constexpr std::chrono::milliseconds MAX_LAG{50};

void requestContext(const GLContextAttributes& wanted) {
    const std::pair<SDL_GLattr, int> attributes[]{
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, wanted.red},
        {SDL_GL_GREEN_SIZE, wanted.green},
        {SDL_GL_BLUE_SIZE, wanted.blue},
        {SDL_GL_ALPHA_SIZE, wanted.alpha},
        {SDL_GL_DEPTH_SIZE, wanted.depth},
        {SDL_GL_STENCIL_SIZE, wanted.stencil},
        {SDL_GL_MULTISAMPLEBUFFERS, wanted.multisampling > 0},
        {SDL_GL_MULTISAMPLESAMPLES, wanted.multisampling},
    };
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);
}

KeyCode keyCodeOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE: return KeyCode::Back;
    case SDLK_AC_BACK: return KeyCode::DeviceBack;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    default: return KeyCode::Other;
    }
}

/// Asked first, since the libraries that SDL would try complain aloud.
bool isDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

/// SDL falls back to drivers that show nothing; a game that nobody can see or close is of no use.
bool hasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

/// Leaves the video subsystem to be quit by the caller, whatever the answer.
bool startVideo() {
    return isDisplayNamed() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && hasRealDisplay();
}

/// The frame's size, or the same shape smaller when the desktop has no room for it.
Size fittedToDesktop(const Size& frameSize) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return frameSize;
    const Vec2 room = Vec2(desktop.w, desktop.h) * DESKTOP_SHARE / frameSize.toVec2();
    return frameSize * std::min({1.0f, room.x, room.y});
}

View& view() {
    return *Director::instance().getView();
}

/// The bars beside a resized window are no part of the screen: what waits out of sight there can't be pressed.
void pressAt(const Vec2& point) {
    if (Rect({0, 0}, view().getWinSize()).containsPoint(point))
        view().handleTouchBegin(MOUSE_FINGER, point);
}

} // namespace

struct Window::Context {
    ~Context() {
        if (gl)
            SDL_GL_DeleteContext(gl);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
};

std::unique_ptr<Window> Window::open(const std::string& title, const Size& frameSize,
                                     const GLContextAttributes& attributes, std::string& error) {
    auto context = std::make_unique<Context>();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!startVideo()) {
        error = NO_DISPLAY;
        return nullptr;
    }
    requestContext(attributes);
    const Size size = fittedToDesktop(frameSize);
    context->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height),
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context->gl = context->window ? SDL_GL_CreateContext(context->window) : nullptr;
    if (!context->gl) {
        error = std::string("Can't open a window with OpenGL ES 2: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(context->window, MIN_WINDOW_SIDE, MIN_WINDOW_SIDE);
    // Waits for the screen only while frames are on time; the loop keeps the pace itself.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(0);
    Director::instance().setView(View::create(title, frameSize));
    return std::unique_ptr<Window>(new Window(std::move(context)));
}

bool Window::hasDisplay() {
    const bool found = startVideo();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return found;
}

Window::Window(std::unique_ptr<Context> context) : context(std::move(context)) {
    Director::instance().getRenderer().attachContext();
    measureSurface();
}

Window::~Window() {
    Director::instance().getRenderer().detachContext();
}

bool Window::run(Application& application) {
    Director& director = Director::instance();
    Audio::instance().openDevice();
    const bool launched = application.launch();
    PaceClock::time_point due = PaceClock::now();
    while (launched && !director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event, application);
        if (director.isAnimating() && !director.hasEnded()) {
            director.runFrame();
            SDL_GL_SwapWindow(context->window);
        }
        due += std::chrono::round<PaceClock::duration>(std::chrono::duration<float>(director.getAnimationInterval()));
        if (PaceClock::now() > due + MAX_LAG)
            due = PaceClock::now();
        std::this_thread::sleep_until(due);
    }
    director.shutDown();
    return launched;
}

void Window::handle(const SDL_Event& event, Application& application) {
    EventDispatcher& dispatcher = *Director::instance().getEventDispatcher();
    switch (event.type) {
    case SDL_QUIT: Director::instance().end(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event, application); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pressAt(toView(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: view().handleTouchMove(MOUSE_FINGER, toView(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            view().handleTouchEnd(MOUSE_FINGER, toView(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: dispatcher.dispatchKey(keyCodeOf(event.key.keysym.sym), event.type == SDL_KEYDOWN); break;
    case SDL_TEXTINPUT: dispatcher.dispatchText(event.text.text); break;
    default: break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event, Application& application) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: measureSurface(); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: application.enterBackground(); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: application.enterForeground(); break;
    default: break;
    }
}

Vec2 Window::toView(int x, int y) const {
    // On a dense screen a window has more pixels than the points that the mouse moves in.
    glm::ivec2 points(1, 1);
    SDL_GetWindowSize(context->window, &points.x, &points.y);
    return view().surfaceToView(Vec2(x, y) * view().getSurfaceSize().toVec2() / Vec2(points));
}

void Window::measureSurface() const {
    glm::ivec2 pixels(1, 1);
    SDL_GL_GetDrawableSize(context->window, &pixels.x, &pixels.y);
    view().setSurfaceSize(Size(Vec2(pixels)));
}

} // namespace tessel
