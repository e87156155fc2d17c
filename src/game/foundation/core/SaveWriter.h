#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace game {

/// Writes save files on a thread of its own, so that the flushes that make a save outlast a power cut cost
/// the game no frame. Jobs are written in the order given; a newer job for a file replaces one that has not
/// started. Its functions are for the main thread; the thread is its own, and a forked process starts
/// another when it needs one.
class SaveWriter {
public:
    /// One save: the same bytes go to the twin and then to the main file, each replaced whole.
    struct Job {
        /// The file's name, which tells one file's jobs from another's.
        std::string Name;
        std::filesystem::path Twin, Main;
        std::string Bytes;
        /// Runs on the main thread at a frame after the write, with what made it fail, or nothing.
        std::function<void(std::error_code)> Done;
    };

    static void Post(Job job);
    /// Drops the waiting job of file `name`, waits for one that is being written, and runs `work` while no
    /// other write can start. For a save or a deletion that must not be undone by an older job.
    static void Exclusive(const std::string& name, const std::function<void()>& work);
    /// Waits until no job of file `name` waits or is being written, so that what is read of it next is the
    /// last save handed over.
    static void Flush(const std::string& name);
    /// Waits until no job is left, at most for `timeout`, and answers whether that came. A write that hangs
    /// is then left to itself.
    static bool Wait(std::chrono::milliseconds timeout);

    /// Writes `twin` and then `main` on the calling thread. A failure of the twin is thrown as a
    /// `std::system_error`; one of the main file is not, since the twin then holds the save and wins the
    /// next load as the newer one.
    static void WriteTwinThenMain(const std::filesystem::path& twin, const std::filesystem::path& main,
                                  std::string_view bytes);
};

}  // namespace game
