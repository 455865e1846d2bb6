// Measures the game beside a bare SDL window with the same renderer. It needs a display: xvfb-run will do, and
// SDL_RENDER_DRIVER=software measures without a GPU. It only prints; nothing fails for being slow.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "levels/Levels.h"
#include "platform/sdl/Window.h"
#include "tools/bench/Child.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/Script.h"

namespace {

using bench::Child;
using bench::wallClock;
using platform::Time;

// Collects times in milliseconds with a note of where each was taken. The map keeps them sorted,
// so the median is in the middle and the worst at the end; equal times are all kept. At least one
// sample is needed before median() or summary().
class Samples {
public:
    void add(Time time, std::string where = "") { samples_.emplace(time.count(), std::move(where)); }

    void measure(std::string where, auto work) {
        const Time start = wallClock();
        work();
        add(wallClock() - start, std::move(where));
    }

    // Of 15 samples this is the eighth; of an even number, the upper of the middle two.
    double median() const { return std::next(samples_.begin(), std::ssize(samples_) / 2)->first; }

    std::string summary() const {
        return fmt::format("median {:.1f} ms, worst {:.1f} ms ({})", median(), samples_.rbegin()->first,
                           samples_.rbegin()->second);
    }

private:
    std::multimap<double, std::string> samples_;
};

// Runs the measurements one after another on a single window and session, so each starts from what
// the one before has left. Some watch a separate process through Child, others drive the stage in
// this process.
class Bench {
public:
    void run() {
        fmt::print("renderer {}, window {} by {}, {} levels\n", window_.rendererName(), window_.size().x,
                   window_.size().y, levels::numbers().size());
        measureStart();
        measureRest();
        // The second argument is how the walkthrough's line begins at which the playing stops.
        measureLooping("level01", "taps itm39", "a thing to take");
        measureLooping("level02", "taps a7", "a swap board's hand");
        measureLevels();
        measureDrawing();
    }

private:
    std::string bareCommand() const {
        // The bare window gets the size of this one, so that the two can be compared. The quotes
        // keep a path with blanks in one piece.
        return fmt::format("'{}/bare-window' {} {}", programs_.string(), window_.size().x, window_.size().y);
    }
    std::string gameCommand() const {
        return fmt::format("'{}/tyxquenmoor' --verbose --record '{}/room1.json'", programs_.string(),
                           scratch_.path().string());
    }

    // The two programs take turns, so that a change in the machine's load falls on both. Each
    // Child is gone at the end of its own statement, before the next one starts.
    void measureStart() const {
        Samples bare;
        Samples game;
        for (int round = 0; round < 15; ++round) {
            bare.add(Child(bareCommand()).timeToFirstFrame());
            game.add(Child(gameCommand()).timeToFirstFrame());
        }
        fmt::print("start to first frame   {:.1f} ms; bare window {:.1f} ms; {:.2f} times\n", game.median(),
                   bare.median(), game.median() / bare.median());
    }

    // The load is taken from separate processes, and the frames are counted on this process's own
    // window.
    void measureRest() {
        constexpr Time watch{3000};
        const auto loadOf = [&](const std::string& command) {
            const Child child(command);
            // Leaves the work of starting up out of the load.
            std::this_thread::sleep_for(Time{500});
            return child.load(watch);
        };
        const int level = levels::numbers().front();
        // The child ends when loadOf() returns, so the game and the bare window never run side by
        // side here.
        const double game = loadOf(gameCommand() + fmt::format(" --level {}", level));
        const double bare = loadOf(bareCommand());

        finger_.enterLevel(level);
        // Draws what entering the level has changed before the count begins.
        window_.step(session_.stage(), Time{100});
        window_.present(session_.stage());
        int frames = 0;
        for (const Time end = wallClock() + watch; wallClock() < end;
             frames += window_.present(session_.stage()) ? 1 : 0) {
            // Passes on only the time that is left, so that the last step is not asked for more
            // than the three seconds.
            window_.step(session_.stage(), end - wallClock());
        }
        fmt::print("at rest                {} frames drawn in 3 s; {:.2f}% of a core; bare window {:.2f}%\n", frames,
                   game, bare);
    }

    /// Some close-ups are not quite still while they wait for the player: a thing made in the hand carries its cue to
    /// be taken until it is (level 1's lit lantern), and a swap board's hand shows twice how tokens change places
    /// (level 2's). Each is measured as its level's playthrough leaves it just before the player's answer.
    void measureLooping(std::string_view level, std::string_view before, std::string_view what) {
        std::ifstream walkthrough(fmt::format("{}/{}/walkthrough.play", TYX_LEVELS, level));
        std::stringstream upToIt;
        // Copies the lines before the first one that begins with `before`, without that line. If
        // there is none, the whole walkthrough is copied.
        for (std::string line; std::getline(walkthrough, line) && !line.starts_with(before);) upToIt << line << '\n';
        std::ostringstream ignored;
        playtest::Script(session_, ignored).run(upToIt, std::string(what));

        // The script has run the stage ahead of the window's clock, so it is woken here as the window would wake it.
        constexpr Time watch{3000};
        const auto cpu = [] {
            // Counts the time of all threads in this process, the measuring loop included. Time
            // spent asleep adds nothing.
            timespec now{};
            ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
            return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
        };
        // Draws what the script has left undrawn before the clock is first read, so its cost is
        // not counted.
        window_.present(session_.stage());
        const double start = cpu();
        int frames = 0;
        for (const Time begun = wallClock(), end = begun + watch; wallClock() < end;) {
            platform::Stage& stage = session_.stage();
            // Sleeps until the next change or the end of the watch, whichever is sooner. With no
            // change planned the first term is huge, and the end decides.
            const Time due = std::min(stage.nextChange().value_or(Time::max()) - stage.now(), end - wallClock());
            // A change that is already due gives a negative time, which is raised to zero.
            std::this_thread::sleep_for(std::max(due, Time{}));
            session_.wait(std::max(due, Time{}));
            frames += window_.present(stage) ? 1 : 0;
        }
        // 0.03 s of processor time in 3 s gives 0.01, printed as 1.00%.
        const double used = (cpu() - start) / std::chrono::duration<double>(watch).count();
        fmt::print("{:<22} {} frames drawn in 3 s; {:.2f}% of a core\n", what, frames, used * 100);
    }

    // Level entries are timed on every visit, but view changes only in the first round. The 100
    // visits after it show whether memory goes on growing.
    void measureLevels() {
        constexpr int visits = 100;
        const std::vector<int> all = levels::numbers();
        // At least ten visits. With 4 levels, visit 9 goes to the second level again, as 9 % 4 is
        // 1.
        const int firstRound = std::max(static_cast<int>(all.size()), 10);
        Samples entries;
        Samples changes;
        std::map<int, Samples> changesIn;
        double afterFirstRound = 0;
        session_.start();
        // Stored between two starts, so that the second one begins with these entries in place.
        for (const int level : all) session_.store(platform::numbered("levelopen_", level), "true");
        session_.start();
        finger_.tap("play_btnm");
        for (int visit = 0; visit < firstRound + visits; ++visit) {
            // Read when each level has been visited at least once, so that growth after this is
            // not that of a first visit.
            if (visit == firstRound) afterFirstRound = bench::megabytes(::getpid(), "VmRSS");
            const int level = all[visit % all.size()];
            enter(level, entries);
            if (visit < firstRound)
                forEachView(level, [&](const std::string& where, auto show) {
                    const Time start = wallClock();
                    show();
                    window_.present(session_.stage());
                    changes.add(wallClock() - start, where);
                    changesIn[level].add(wallClock() - start, where);
                });
            // Goes back to where enter() looks for the next level's button.
            finger_.tap("Menu_bt");
            finger_.tap("levelSelect");
        }
        fmt::print("level entry            {}\nview change            {}\n", entries.summary(), changes.summary());
        for (const auto& [level, samples] : changesIn)
            fmt::print("  in level {:2}         {}\n", level, samples.summary());
        // VmHWM is the most memory the process has held so far. The Child lasts until the end of
        // this statement, so its status can still be read.
        const double bare = bench::megabytes(Child(bareCommand()).id(), "VmHWM");
        fmt::print(
            "peak memory            {:.0f} MB above the bare window's {:.0f} MB; {:+.1f} MB over {} more levels\n",
            bench::megabytes(::getpid(), "VmHWM") - bare, bare, bench::megabytes(::getpid(), "VmRSS") - afterFirstRound,
            visits);
    }

    // Brings the level's button within reach, then times from the release of the finger to the
    // frame that follows.
    void enter(int level, Samples& entries) {
        const playtest::Clip& button = finger_.get(platform::numbered("S", level));
        while (!finger_.reach(button)) {
            // A button to the right of 400 is pulled left, by a drag from 650 to 150; any other is
            // pulled right, from 150 to 650.
            const float pull = button.bounds().x > 400 ? -500 : 500;
            finger_.drag(platform::Point{400 - pull / 2, 450}, {400 + pull / 2, 450});
        }
        // Keeps modules from earlier visits from making this entry look faster.
        session_.modules.forget();
        // The press and the frame after it stay outside the measured time.
        finger_.press(*finger_.reach(button));
        window_.present(session_.stage());
        entries.measure(platform::numbered("level ", level), [&] {
            finger_.release();
            session_.wait(Time{});
            window_.present(session_.stage());
        });
        // Lets what is still under way come to its end before the caller goes on, also unmeasured.
        session_.settle();
    }

    // Hands `action` a label and a function that goes to the view, and leaves it to call that
    // function, so that each caller decides what to time. The function refers to the loop's entry
    // and must be called before `action` returns.
    void forEachView(int level, auto action) {
        for (const auto& entry : session_.room().level().views) {
            // Compared anew each time, since showing a view changes the current one. Of views a, b
            // and c with b current at first, a is shown, then b after all, then c.
            if (entry.first == session_.room().view()) continue;
            action(fmt::format("level {} {}", level, entry.first),
                   [&] { session_.room().run(engine::goTo(entry.first)); });
        }
    }

    void measureDrawing() {
        Samples draws;
        // Separate from the window, so that presenting is no part of the measured time.
        platform::Compositor compositor(1, log_);
        for (const int level : levels::numbers()) {
            finger_.enterLevel(level);
            forEachView(level, [&](const std::string& where, auto show) {
                show();
                compositor.update(session_.stage());
                // The first update has taken in the new view. Invalidating makes the second one
                // draw everything again, and only that one is timed.
                compositor.invalidate();
                draws.measure(where, [&] { compositor.update(session_.stage()); });
            });
        }
        fmt::print("full view, 800 by 480  {}\n", draws.summary());
    }

    platform::Log log_;
    // The folder of the running bench, found through the link that the kernel keeps to it. The
    // programs to be measured are expected beside it.
    platform::Path programs_ = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    platform::TemporaryFolder scratch_;
    platform::Window window_{"bench", log_};
    playtest::Session session_;
    // Declared after session_, because members are built in this order and the finger needs the
    // session.
    playtest::Finger finger_{session_};
};

}  // namespace

int main() {
    try {
        // Built inside the try, so that a failure to open the window is reported like any other.
        Bench().run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
