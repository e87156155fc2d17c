/*
 * Runs each report on a fresh thread from within a `Faults` delivery, whose callback blocks in
 * `get()` until the report has ended and which rethrows what it threw.
 */
#include "platform/desktop/AdThread.h"

#include <future>

#include "platform/desktop/Faults.h"

namespace platform {

void ReportFromAdThread(std::function<void()> report, float delay) {
    Faults{.Delay = delay}.Deliver(
        [report = std::move(report)] { std::async(std::launch::async, report).get(); });
}

}  // namespace platform
