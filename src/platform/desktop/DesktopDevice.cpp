/*
 * Settles on the data and cache folders, claims the data folder, and starts programs of the
 * desktop. The constructor creates both folders and then takes a lock, which the destructor gives
 * back by closing the descriptor. `OpenUrl` notes each link, but passes only those with a scheme
 * on to `Launch`.
 */
#include "platform/desktop/DesktopDevice.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first variable that is not empty decides, even when it names no locale: with LC_ALL=C, LANG
// is not looked at. "de_DE.UTF-8" gives "de_DE", "ca_ES@valencia" gives "ca_ES", and "C.UTF-8"
// gives "C" and so an empty text.
std::string LocaleOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(variable);
        if (value.empty()) continue;
        const std::string name = value.substr(0, value.find_first_of(".@"));
        return name == "C" || name == "POSIX" ? "" : name;
    }
    return "";
}

fs::path UserFolder(const char* variable, const char* belowHome) {
    // An unset variable makes an empty path, which is not absolute, so it leads to the home folder
    // just as a relative path does.
    if (const fs::path base = Environment(variable); base.is_absolute()) return base / "klondike";
    const fs::path home = Environment("HOME");
    if (home.empty()) throw std::runtime_error("there is no home folder; name a folder with --data-dir");
    return home / belowHome / "klondike";
}

fs::path Writable(const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    // `create_directories` is content with a folder that already exists, even a read-only one, so
    // the access rights need a test of their own.
    if (!failure && ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        failure = {errno, std::generic_category()};
    if (failure) {
        throw std::runtime_error(
            fmt::format("cannot write to the folder {}: {}", folder.string(), failure.message()));
    }
    // Absolute, so that a later change of the working directory does not move the folder.
    return fs::absolute(folder);
}

/// The lock ends with its descriptor, so a crash leaves none behind. A file system without locks goes
/// without.
int Lock(const fs::path& folder) {
    // With `O_CLOEXEC` a launched program does not inherit the descriptor; it could otherwise hold
    // the lock after the game has ended.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // `LOCK_NB` makes a held lock fail at once instead of waiting for it. The lock belongs to this
    // one opening of the folder, so a second device in the same process is refused too.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        throw std::runtime_error(
            fmt::format("the data folder {} is in use by another copy of the game", folder.string()));
    }
    return descriptor;
}

/// The opener would take anything else for an option or a file.
bool HasScheme(const std::string& url) {
    const auto end = std::ranges::find_if_not(url, [](unsigned char c) { return std::isalnum(c); });
    return end != url.begin() && end != url.end() && *end == ':';
}

}  // namespace

// Members are made in the order of their declaration, which the class must keep: `cache_` may lie
// below `data_`, and the lock needs the data folder to exist.
DesktopDevice::DesktopDevice(const DeviceOptions& options)
    : LocaleName(options.Locale.value_or(LocaleOfEnvironment())),
      Online(!options.Offline),
      data_(
          Writable(options.DataDir.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : options.DataDir)),
      cache_(Writable(options.DataDir.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : data_ / "cache")),
      lock_(Lock(data_)),
      hasDisplay_(options.HasDisplay) {}

DesktopDevice::~DesktopDevice() {
    ::close(lock_);
}

std::string DesktopDevice::Version() {
    return KLONDIKE_VERSION;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    OpenedUrls.push_back(url);
    if (HasScheme(url)) Launch({"xdg-open", url});
}

void DesktopDevice::Launch(std::vector<std::string> command) {
    if (!hasDisplay_) return;

    // The spawn call wants writable words and a null at the end. The pointers lead into `command`,
    // which must stay unchanged until the call returns.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // The program gets /dev/null for its three standard streams, so it neither reads from nor
    // writes to the game's terminal.
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", O_RDWR, 0);
    }
    pid_t child = 0;
    // `posix_spawnp` searches PATH and returns an error number rather than setting `errno`; zero
    // means that there is a child to wait for.
    if (posix_spawnp(&child, arguments[0], &quiet, nullptr, arguments.data(), environ) == 0) {
        // Waits for this child alone, which may outlive the game, so that it leaves no zombie behind.
        std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    }
    posix_spawn_file_actions_destroy(&quiet);
}

}  // namespace platform
