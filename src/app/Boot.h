#pragma once

#include <filesystem>
#include <string>

namespace app {

inline const std::string kEntryScene = "Splash";

/// The assets of the program at `program`: beside it, one folder up, or where an installation keeps them.
/// Throws `std::runtime_error` when there are none.
std::filesystem::path FindAssets(const std::filesystem::path& program);

/// Finds this program's assets and registers the scenes and templates.
void LoadContent();

/// Before any thread starts: has the threads share the allocator's memory, and gives large blocks such as
/// pictures back to the system when they are freed. Art is rasterised on short-lived threads, and the
/// allocator would otherwise keep an arena for each of them with the freed pictures in it.
void ShareTheHeap();

/// Starts loading the fonts on a worker, attaches the plug-ins and asks for the first scene, which wakes with
/// the next frame and then hears that the app is not paused. The content and the platform must be there, and
/// the process must not fork from then on.
void StartGame(const std::string& scene = kEntryScene);

}  // namespace app
