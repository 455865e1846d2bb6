// A few threads that share a batch of independent tasks with the thread that hands the batch in. Between batches they
// sleep, so a game at rest costs nothing.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class Workers {
public:
    using Task = std::function<void(std::size_t)>;

    /// With none, every batch runs on the calling thread alone.
    explicit Workers(int count);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// What this machine has to spare beside the game's own thread, up to the point where more stop paying.
    static int spare();

    /// Runs task(0) to task(count - 1), in no particular order and on any of the threads, and returns once all are
    /// done. The first exception that a task throws is thrown here, after the others have finished.
    void share(std::size_t count, const Task& task);
    int count() const { return static_cast<int>(threads_.size()); }

private:
    void serve();
    /// Takes tasks until none are left; with the lock held on entry and on return.
    void work(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const Task* task_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t done_ = 0;
    int busy_ = 0;  ///< threads inside the batch, the caller's included
    std::exception_ptr fault_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace platform
