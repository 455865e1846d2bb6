/*
 * Prepares a level's top clip by binding actions to its frames, then sends it to `start`, where
 * the room gets its RoomClip.
 */
#include "engine/LevelRoot.h"

#include "platform/Stage.h"

namespace engine {

using platform::Clip;
using platform::Event;

LevelRoot::LevelRoot(Clip& root, std::shared_ptr<const Level> level, platform::Audio& audio, const platform::Log& log,
                     platform::Action onOver)
    : root_(root), log_(log) {
    root.bind(Event::added, "onAdded", [this] { onAdded(); });
    // The action keeps a share of the level, which the room receives by reference.
    root.onFrame("start", [&root, level = std::move(level), &audio, &log] {
        Clip& room = root.at("room");
        room.own<RoomClip>(room, *level, audio, log);
    });
    root.onFrame("gover", std::move(onOver));
    root.after(platform::Time{}, [&root] { root.gotoAndStop("start"); });
}

void LevelRoot::onAdded() {
    // Unbinding makes this run once, even if the clip is added again.
    root_.unbind(Event::added, "onAdded");
    const Clip& theParent = root_.stage().root();
    log_.trace("parrr-----------" + root_.parent()->path());
    if (Clip* loaderAnim = theParent.find("LoaderAnim")) loaderAnim->hide();
}

}  // namespace engine
