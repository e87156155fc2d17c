#pragma once

#include <functional>

/// Hands work from any thread to the main one.
namespace engine::MainThread {

/// Runs `work` at the start of the next frame, in the order of posting.
void Post(std::function<void()> work);
/// Runs what has been posted so far, outside the queue's lock.
void Drain();
/// Something has been posted and not yet run.
bool HasWork();
/// Called, on the posting thread, after each post: lets a sleeping loop wake. Set it before any worker runs.
void SetWaker(void (*waker)());

}  // namespace engine::MainThread
