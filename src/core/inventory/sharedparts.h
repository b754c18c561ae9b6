// Work that splits into parts which never overlap (the ranges of a sort), done by several
// threads at once.
#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tallyvane {

// The threads a sort (and the other work of opening a query) uses on this machine: one
// per core, up to four.
unsigned queryThreads();

// Runs work(part, state, share) on threads threads, starting with the whole. A part waits
// in a shared list for whichever thread is free; share(part) puts a part into that list
// (it returns true: the part is taken care of) instead of the calling thread keeping it.
// Each thread keeps a State of its own across the parts it works on. Ends when no thread
// has work and the list is empty; the first exception a part threw is thrown again then.
template <typename State, typename Part, typename Work>
void workOnSharedParts(Part whole, unsigned threads, const Work& work) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Part> shared{whole};
    int busy = 0;
    std::exception_ptr failure;
    const auto worker = [&] {
        State state;
        const auto share = [&](Part part) {
            {
                const std::lock_guard lock(mutex);
                shared.push_back(part);
            }
            changed.notify_one();
            return true;
        };
        for (;;) {
            Part part;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return !shared.empty() || busy == 0; });
                if (shared.empty()) {
                    return; // nobody is working, so nothing more can come
                }
                part = shared.back();
                shared.pop_back();
                ++busy;
            }
            try {
                work(part, state, share);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
            {
                const std::lock_guard lock(mutex);
                --busy;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
        helpers.emplace_back(worker);
    }
    worker();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace tallyvane
