#pragma once

#include <functional>

/// Hands work from any thread to the main one.
namespace engine::MainThread {

/// Runs `work` at the start of the next frame, in the order of posting.
void Post(std::function<void()> work);
/// Runs what has been posted so far, outside the queue's lock.
void Drain();

}  // namespace engine::MainThread
