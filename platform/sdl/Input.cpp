/*
 * Translates mouse, touch, key and window events into calls on the stage. deliver scales mouse
 * positions to the stage and leaves fingers to deliverFinger, which tracks the one finger that
 * holds the pointer. While finger_ is set, mouse moves and buttons are dropped. setActive merges
 * focus and foreground events, and lets go of the pointer before it raises a deactivation.
 */
#include "platform/sdl/Input.h"

namespace platform {
namespace {

constexpr Point offStage{-1, -1};

}  // namespace

void Input::deliver(const SDL_Event& event, Point windowSize, Stage& stage) {
    // Scales by the window's size, which must not be zero: half-way across the window is half-way
    // across the stage, however it is stretched.
    const auto onStage = [&](int x, int y) {
        return Point{static_cast<float>(x) * stageArea.width / windowSize.x,
                     static_cast<float>(y) * stageArea.height / windowSize.y};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id; taking both would deliver
            // each touch twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_)
                stage.move(onStage(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || finger_) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                stage.press(onStage(event.button.x, event.button.y));
            } else {
                stage.release(onStage(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: deliverFinger(event.tfinger, stage); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                stage.raise(AppEvent::backKey);
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true, stage);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false, stage);
            // With the button held, the pointer keeps its last place, so a drag survives leaving
            // the window.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !stage.pointer().isDown()) stage.move(offStage);
            break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true, stage); break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false, stage); break;
        case SDL_QUIT: stage.exit(); break;
        default: break;
    }
}

void Input::deliverFinger(const SDL_TouchFingerEvent& finger, Stage& stage) {
    // A finger is adopted only while the pointer is up, so it cannot interrupt a mouse press. An
    // empty finger_ equals no id, so the next line drops fingers that were not adopted.
    if (finger.type == SDL_FINGERDOWN && !finger_ && !stage.pointer().isDown()) finger_ = finger.fingerId;
    if (finger_ != finger.fingerId) return;
    const Point at{finger.x * stageArea.width, finger.y * stageArea.height};
    if (finger.type == SDL_FINGERDOWN) {
        stage.press(at);
    } else if (finger.type == SDL_FINGERMOTION) {
        stage.move(at);
    } else {
        stage.release(at);
        stage.move(offStage);  // a lifted finger hovers over nothing
        finger_.reset();
    }
}

void Input::setActive(bool active, Stage& stage) {
    // Losing focus and entering the background can both be reported for one change; only the first
    // gets through.
    if (active == active_) return;
    active_ = active;
    if (!active) {
        // The release may go to another window, and nothing must stay stuck to the pointer.
        stage.release(offStage);
        finger_.reset();
    }
    stage.raise(active ? AppEvent::activate : AppEvent::deactivate);
}

}  // namespace platform
