/*
 * Spreads numbered calls over threads that draw the next index from one atomic counter, the
 * calling thread among them.
 */
#include "bake/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace palmora::bake {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> workers;
    // `hardware_concurrency` may be 0; then the caller does all the work.
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(drain);
    drain();
    // Joins the threads, so `failures` is complete before it is read.
    workers.clear();

    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace palmora::bake
