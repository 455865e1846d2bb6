/*
 * Takes a session straight to one view after another and photographs them for sheets that show
 * many at once. writeContactSheets takes the same views twice, before and after a solver has
 * played the level, and pairs the pictures by index. writeGameSheet takes the main views of the
 * levels as they are entered.
 */
#include "tools/checks/ContactSheet.h"

#include <algorithm>

#include "levels/Levels.h"
#include "tools/playtest/Sheet.h"

namespace checks {
namespace {

constexpr int viewsPerSheet = 10;

std::vector<platform::Bitmap> photograph(Session& session, const std::vector<engine::View>& views,
                                         const platform::Path& folder, const std::string& suffix) {
    std::vector<platform::Bitmap> pictures;
    for (const engine::View& view : views) {
        session.room().run(engine::goTo(view));
        session.settle();
        platform::replaceFile(folder / (view + suffix), encodePng(session.picture(2)));
        pictures.push_back(resized(session.picture(2), 800, 480));
    }
    return pictures;
}

}  // namespace

void writeContactSheets(Session& session, int level, const platform::Path& folder) {
    Finger finger(session);
    finger.enterLevel(level);
    std::vector<engine::View> views;
    for (const auto& [view, rules] : session.room().level().views) views.push_back(view);
    // Short names come first; the stable sort leaves names of equal length in the level's order.
    std::ranges::stable_sort(views, {}, &engine::View::size);

    const auto before = photograph(session, views, folder, "-before.png");
    // The level is entered anew, so that the solver does not start from what the photographing
    // did. It may not escape, as the room is still needed for the second pictures.
    finger.enterLevel(level);
    Solver(session, {.thorough = true, .escapes = false}).solve();
    const auto after = photograph(session, views, folder, "-after.png");

    // With 23 views the sheets hold 10, 10 and 3. Four columns put two views, of two pictures
    // each, in a row.
    for (int first = 0; first < std::ssize(views); first += viewsPerSheet) {
        const int count = std::min(viewsPerSheet, static_cast<int>(views.size()) - first);
        playtest::Sheet sheet(4, 2 * count);
        for (int i = first; i < first + count; ++i) {
            sheet.add(before[i]);
            sheet.add(after[i]);
        }
        sheet.save(folder / (platform::numbered("sheet", first / viewsPerSheet + 1) + ".png"));
    }
}

void writeGameSheet(Session& session, const platform::Path& folder) {
    Finger finger(session);
    std::vector<platform::Bitmap> pictures;
    for (const int level : levels::numbers()) {
        finger.enterLevel(level);
        for (const engine::View& view : session.room().level().setup.navigation.mainViews) {
            session.room().run(engine::goTo(view));
            session.settle();
            pictures.push_back(session.picture(1));
        }
    }
    playtest::Sheet sheet(6, static_cast<int>(pictures.size()));
    for (const platform::Bitmap& picture : pictures) sheet.add(picture);
    sheet.save(folder / "game.png");
}

}  // namespace checks
