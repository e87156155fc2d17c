#include "platform/desktop/FailureNotice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool ShowWithSdl(const std::string& text) {
    // SDL shows a message box only through a video driver, and tries Wayland's only when told to.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("DISPLAY") ? "x11,wayland" : "wayland,x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Klondike", text.c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

/// Runs a dialog program of the desktop, without a shell, until the player closes it.
bool ShowWith(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    // A dialog that was closed in any way answers 0 or 1; one that could not open, something else.
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

}  // namespace

bool ShowFailureNotice(const std::string& text) {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return false;
    // SDL's box needs fonts that an X server of today may lack, so the desktop's own dialogs stand behind it.
    return ShowWithSdl(text) ||
           ShowWith({"zenity", "--error", "--no-markup", "--title=Klondike", "--text=" + text}) ||
           ShowWith({"kdialog", "--title", "Klondike", "--error", text}) ||
           ShowWith({"xmessage", "-center", "-title", "Klondike", text});
}

}  // namespace platform
