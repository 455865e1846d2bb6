/*
 * Starts a command through a shell and watches it from outside. The constructor reads the
 * command's output until it reports a frame, and learns the process id on the way, which load()
 * and the destructor depend on. Memory is read from /proc and processor time from the process's
 * own clock.
 */
#include "tools/bench/Child.h"

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace bench {

using platform::Time;

Time wallClock() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

double megabytes(int process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes these lines in kB, so 51200 becomes 50. stod skips the blanks before
        // the number and stops at the unit.
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("cannot read " + field);
}

Child::Child(const std::string& command) {
    const Time start = wallClock();
    // The shell prints its own id and then exec turns it into the command, so the id is that of
    // the program itself. Without exec, the kill could reach only the shell.
    output_ = ::popen(("echo $$; exec " + command + " 2>&1").c_str(), "r");
    std::array<char, 512> line{};
    while (std::fgets(line.data(), line.size(), output_) != nullptr) {
        if (id_ == 0) id_ = std::atoi(line.data());
        if (std::string_view(line.data()).ends_with("first frame\n")) {
            timeToFirstFrame_ = wallClock() - start;
            return;
        }
    }
    ::pclose(output_);
    throw std::runtime_error(command + " showed no frame");
}

Child::~Child() {
    ::kill(id_, SIGKILL);
    ::pclose(output_);
}

double Child::load(Time over) const {
    const auto used = [this] {
        clockid_t clock{};
        timespec time{};
        ::clock_getcpuclockid(id_, &clock);
        ::clock_gettime(clock, &time);
        return Time(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
    };
    const Time before = used();
    std::this_thread::sleep_for(over);
    // 60 ms of processor time in 3000 ms gives 2. Several busy threads can bring it above 100.
    return 100 * ((used() - before) / over);
}

}  // namespace bench
