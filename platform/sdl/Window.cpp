/*
 * Shows the stage in an SDL window and drives its clock. Each round of run presents first and then
 * steps: present has the compositor redraw what changed, uploads that box to a texture and
 * stretches the texture over the window; step sleeps until input or the next change is due,
 * advances the stage and hands it the events. The compositor and the texture are made together, on
 * the first frame that has something to draw, and replaced together when the scale changes or the
 * device is reset.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>

#include "platform/render/Compositor.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/Subsystem.h"

namespace platform {
namespace {

// Owns an SDL object along with the function that frees it. A null handle frees nothing, so
// texture_ can start out empty.
template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

/// The shortest time between two frames of a tween, for displays that do not pace us.
constexpr Time quickestFrame{8};

// Wraps the object at once, so that a later throw in construction still frees it.
template <class T>
Handle<T> require(T* made, void (*destroy)(T*), const std::string& what) {
    if (made == nullptr) throw std::runtime_error("cannot open " + what + ": " + SDL_GetError());
    return {made, destroy};
}

/// Without a display SDL falls back on a driver that shows nothing, which is only of use when asked for.
void requireDisplay(const Subsystem& video) {
    // Without a running subsystem the name stays empty, which the check below treats as no
    // display.
    const std::string_view driver = video.isRunning() ? SDL_GetCurrentVideoDriver() : "";
    const bool blind = (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
    if (driver.empty() || blind) throw std::runtime_error("there is no display to open a window on");
}

/// Pictures come and go by the megabyte with every view. Handing that memory back to the system each time, only to
/// fault it in again, costs more than decoding them.
void reuseFreedMemory() {
#ifdef __GLIBC__
    constexpr int plenty = 32 << 20;
    ::mallopt(M_MMAP_THRESHOLD, plenty);
    ::mallopt(M_TRIM_THRESHOLD, plenty);
#endif
}

Point sizeForScreen() {
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    const float room =
        std::min(static_cast<float>(screen.w) / stageArea.width, static_cast<float>(screen.h) / stageArea.height);
    return stageArea.size() * std::clamp(std::floor(room * 0.95F * 2) / 2, 1.F, 2.F);
}

Handle<SDL_Window> openWindow(const Subsystem& video, const std::string& title) {
    requireDisplay(video);
    // The hints come before the window, the renderer and the textures because SDL reads them as it
    // makes those.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Lets the click that gives the window focus also count as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, the software renderer shows its frames through OpenGL, which without a GPU is the slow way round.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL holds the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();
    const Point size = sizeForScreen();
    return require(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        SDL_DestroyWindow, "a window");
}

}  // namespace

class Window::Implementation {
public:
    Implementation(const std::string& title, const Log& log)
        : log_(log),
          window_(openWindow(video_, title)),
          renderer_(require(SDL_CreateRenderer(window_.get(), -1, 0), SDL_DestroyRenderer, "a renderer")) {
        SDL_SetWindowMinimumSize(window_.get(), 400, 240);
        SDL_StopTextInput();
        reuseFreedMemory();
        // The software renderer only imitates waiting for the display, by sleeping.
        if ((rendererInfo().flags & SDL_RENDERER_ACCELERATED) != 0) SDL_RenderSetVSync(renderer_.get(), 1);
    }

    // Taken by value because SDL wants writable pixels and the surface only borrows them: the
    // bitmap has to outlive the surface. SDL keeps a copy of its own for the window.
    void setIcon(Bitmap icon) {
        const Handle<SDL_Surface> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                               SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface);
        SDL_SetWindowIcon(window_.get(), surface.get());
    }

    bool present(const Stage& stage) {
        if (!compositor_ && displayListOf(stage).empty()) {  // the splash opens on black, which needs no canvas
            SDL_RenderClear(renderer_.get());
            SDL_RenderPresent(renderer_.get());
            return true;
        }
        fitCanvas();
        // The changed box, in canvas pixels. When it is empty, nothing is uploaded or presented
        // and the window keeps its last frame.
        const Rect drawn = compositor_->update(stage);
        if (!drawn.empty()) {
            const SDL_Rect box{static_cast<int>(drawn.x), static_cast<int>(drawn.y), static_cast<int>(drawn.width),
                               static_cast<int>(drawn.height)};
            const Bitmap& canvas = compositor_->canvas();
            // The source pointer starts at the box's first pixel, but the pitch stays that of a
            // whole canvas row, four bytes a pixel.
            SDL_UpdateTexture(texture_.get(), &box, canvas.row(box.y) + box.x, canvas.width * 4);
            SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
            SDL_RenderPresent(renderer_.get());
        }
        SDL_Cursor* cursor = stage.pointer().wantsHandCursor() ? hand_.get() : SDL_GetDefaultCursor();
        if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
        return !drawn.empty();
    }

    Point size() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    // `patience` must not be negative, since it can become the upper bound of a clamp that starts
    // at zero.
    void step(Stage& stage, Time patience) {
        constexpr Time longestSleep{60'000};
        // Ties the two clocks on the first call, so that time spent before it does not count as
        // game time. If the wall reads 5000 with the stage at 0, a reading of 5016 later means 16.
        if (!origin_) origin_ = wallClock() - stage.now();
        // With the stage at 100 and a change due at 103, this gives 108, so a tween cannot spin
        // the loop. With no change planned it is the maximum, which the clamp brings down to
        // something that fits SDL's int.
        const Time due = std::max(stage.nextChange().value_or(Time::max()), stage.now() + quickestFrame);
        const Time sleep = std::clamp(due - (wallClock() - *origin_), Time{}, std::min(patience, longestSleep));
        SDL_Event event;
        // Rounded up, as a fraction cut off would wake the loop just before the change is due.
        bool pending = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(sleep.count()))) != 0;
        // Time moves before the events are handled, so that input meets the stage as it is now and
        // not as it was before the sleep.
        stage.advanceTo(wallClock() - *origin_);
        for (; pending; pending = SDL_PollEvent(&event) != 0) handle(event, stage);
        stage.advanceTo(stage.now());  // zero-delay steps run before anything is shown
    }

    SDL_RendererInfo rendererInfo() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        return info;
    }

private:
    // A steady clock, so setting the system's time cannot make the game jump.
    static Time wallClock() { return std::chrono::steady_clock::now().time_since_epoch(); }

    void handle(const SDL_Event& event, Stage& stage) {
        const bool uncovered = event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
        // The stage may not have changed, yet the window needs its picture again.
        if (uncovered && compositor_) compositor_->invalidate();
        // A reset loses the textures. Without a compositor, fitCanvas cannot return early and
        // makes a new texture as well.
        if (event.type == SDL_RENDER_DEVICE_RESET) compositor_.reset();
        input_.deliver(event, size(), stage);
    }

    /// A window no larger than the stage is drawn at the stage's size, any other at twice that.
    void fitCanvas() {
        int width = 0;
        int height = 0;
        // Measured in real pixels, which on a dense display outnumber the units of size().
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        const int scale =
            static_cast<float>(width) > stageArea.width || static_cast<float>(height) > stageArea.height ? 2 : 1;
        if (compositor_ && compositor_->scale() == scale) return;
        compositor_.emplace(scale, log_);
        texture_ = require(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                             compositor_->canvas().width, compositor_->canvas().height),
                           SDL_DestroyTexture, "a texture");
    }

    const Log& log_;
    // From here the order of members matters: video has to run before the window opens, and the
    // window must exist before its renderer. Destruction goes backwards, so the texture goes
    // before the renderer and video stops last.
    Subsystem video_{SDL_INIT_VIDEO};
    Handle<SDL_Window> window_;
    Handle<SDL_Renderer> renderer_;
    Handle<SDL_Texture> texture_{nullptr, SDL_DestroyTexture};
    Handle<SDL_Cursor> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor};
    std::optional<Compositor> compositor_;
    Input input_;
    std::optional<Time> origin_;  ///< the wall clock's reading at game time zero
};

Window::Window(const std::string& title, const Log& log)
    : implementation_(std::make_unique<Implementation>(title, log)) {}

Window::~Window() = default;

void Window::setIcon(const Bitmap& icon) {
    implementation_->setIcon(icon);
}

bool Window::present(const Stage& stage) {
    return implementation_->present(stage);
}

void Window::step(Stage& stage, Time patience) {
    implementation_->step(stage, patience);
}

void Window::run(Stage& stage) {
    while (!stage.hasExited()) {
        present(stage);
        step(stage);
    }
}

Point Window::size() const {
    return implementation_->size();
}

std::string Window::rendererName() const {
    return implementation_->rendererInfo().name;
}

}  // namespace platform
