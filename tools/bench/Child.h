// A windowed program, started and watched from outside until this goes.
#pragma once

#include <cstdio>
#include <string>

#include "platform/Scheduler.h"

namespace bench {

platform::Time wallClock();
/// A line of a process's status, such as "VmRSS", in megabytes.
double megabytes(int process, const std::string& field);

class Child {
public:
    /// Returns once the command has printed "first frame".
    explicit Child(const std::string& command);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    platform::Time timeToFirstFrame() const { return timeToFirstFrame_; }
    int id() const { return id_; }
    /// The share of one core that it uses over that time, in percent.
    double load(platform::Time over) const;

private:
    std::FILE* output_;
    int id_ = 0;
    platform::Time timeToFirstFrame_{};
};

}  // namespace bench
