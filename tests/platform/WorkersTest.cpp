/*
 * Checks that sharing out a batch runs each task once, returns only when the batch is finished,
 * and passes a task's exception on to the caller. Atomic counters record what the tasks did, as
 * they may run on several threads at once.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/Workers.h"

namespace platform {
namespace {

// Batch after batch, of every size, each task runs once; the caller is never let go while one is still running.
TEST(Workers, RunEachTaskOnceAndReturnOnlyWhenAllAreDone) {
    // With no helpers the tasks must still run, and a batch of 0 must return.
    for (const int helpers : {0, 1, 5}) {
        Workers workers(helpers);
        for (std::size_t count = 0; count < 60; ++count) {
            std::vector<std::atomic<int>> runs(count);
            std::atomic<int> running = 0;
            workers.share(count, [&](std::size_t index) {
                ++running;
                // Pauses of 0, 20 and 40 microseconds in turn let tasks finish out of order.
                std::this_thread::sleep_for(std::chrono::microseconds(index % 3 * 20));
                ++runs[index];
                --running;
            });
            EXPECT_EQ(running, 0) << helpers << " helpers, " << count << " tasks";
            for (const auto& each : runs) EXPECT_EQ(each, 1) << helpers << " helpers, " << count << " tasks";
        }
    }
}

TEST(Workers, AFaultReachesTheCallerAfterTheOtherTasksAndTheWorkersCarryOn) {
    Workers workers(3);
    std::atomic<int> finished = 0;
    const auto failing = [&](std::size_t index) {
        if (index == 2) throw std::runtime_error("task 2");
        ++finished;
    };
    EXPECT_THROW(workers.share(20, failing), std::runtime_error);
    // All but task 2 count, though it fails early in the batch.
    EXPECT_EQ(finished, 19);
    workers.share(20, [&](std::size_t /*index*/) { ++finished; });
    // The 19 from before and a full batch of 20.
    EXPECT_EQ(finished, 39);
}

}  // namespace
}  // namespace platform
