#include "platform/Workers.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sched.h>
#endif

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// The C library gives each thread that allocates a pool of its own, and a pool keeps what is freed in it. What the
/// helpers decode is freed by the game's thread much later, so with a pool each the game would hold half as much memory
/// again; one pool for all costs them nothing that shows.
void shareOnePool() {
#if defined(__GLIBC__)
    static const bool once = mallopt(M_ARENA_MAX, 1) == 1;
    (void)once;
#endif
}

}  // namespace

Workers::Workers(int count) {
    if (count > 0) shareOnePool();
    threads_.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int each = 0; each < count; ++each) threads_.emplace_back([this] { serve(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

int Workers::spare() {
    // Past this, the memory's bandwidth rather than the arithmetic sets the pace of decoding and blending.
    constexpr int enough = 7;
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__GLIBC__)
    // The cores this process may run on, which a container or a launcher may have narrowed.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
#endif
    return std::clamp(cores - 1, 0, enough);
}

void Workers::share(std::size_t count, const Task& task) {
    if (threads_.empty() || count <= 1) {
        for (std::size_t index = 0; index < count; ++index) task(index);
        return;
    }
    std::unique_lock lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    done_ = 0;
    fault_ = nullptr;
    lock.unlock();
    wake_.notify_all();
    lock.lock();
    work(lock);
    // A thread that is still inside must leave before the batch, and the task it points to, are gone.
    finished_.wait(lock, [&] { return done_ == count_ && busy_ == 0; });
    task_ = nullptr;
    if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
}

void Workers::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || (task_ && next_ < count_); });
        if (stopping_) return;
        work(lock);
    }
}

void Workers::work(std::unique_lock<std::mutex>& lock) {
    ++busy_;
    const Task& task = *task_;  // it stays while anyone is busy with it
    while (next_ < count_) {
        const std::size_t index = next_++;
        lock.unlock();
        std::exception_ptr fault;
        try {
            task(index);
        } catch (...) {
            fault = std::current_exception();
        }
        lock.lock();
        if (fault && !fault_) fault_ = fault;
        ++done_;
    }
    if (--busy_ == 0) finished_.notify_all();
}

}  // namespace platform
