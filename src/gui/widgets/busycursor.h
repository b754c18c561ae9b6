// Long operations: the busy cursor, and work that runs on a worker thread while the
// windows stay painted and the user's input waits.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>

class QWidget;

#include <chrono>
#include <future>
#include <utility>

namespace tallyvane::gui {

// Shows the busy cursor for its lifetime; the previous cursor comes back also when the
// work ends by an error.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Hides a wait window when the handler that showed it ends, also by an error.
class HideWhenDone {
public:
    explicit HideWhenDone(QWidget* window) : window_(window) {}
    ~HideWhenDone();
    HideWhenDone(const HideWhenDone&) = delete;
    HideWhenDone& operator=(const HideWhenDone&) = delete;

private:
    QWidget* window_;
};

// Runs work on a worker thread and returns its result once it has finished; an error it
// throws is thrown here. Meanwhile the windows are repainted and timers run, but the
// user's clicks and keys wait until the work is done, so nothing on the windows can be
// started or changed half-way. The work must not touch any window.
template <class Work>
auto runWhileWindowsWait(Work&& work) {
    auto result = std::async(std::launch::async, std::forward<Work>(work));
    while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return result.get();
}

} // namespace tallyvane::gui
