#include "app/Boot.h"

#include <malloc.h>

#include "app/Plugins.h"
#include "engine/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextLayout.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "screens/Screens.h"

namespace app {

namespace fs = std::filesystem;

namespace {

/// A fixed threshold, unlike the allocator's own, does not grow each time that such a block is freed. It is
/// below the size of a card's picture on a large screen, so that the pictures that come and go with the
/// screens each go back to the system when freed rather than leave holes in the heap.
constexpr int kLargeBlockBytes = 64 << 10;
/// The main thread's and one for all the others.
constexpr int kArenas = 2;

}  // namespace

void ShareTheHeap() {
    mallopt(M_ARENA_MAX, kArenas);
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

fs::path FindAssets(const fs::path& program) {
    const fs::path folder = program.parent_path();
    for (const char* place : {"assets", "../share/klondike/assets", "../assets"}) {
        const auto holds = [&](const char* part) {
            std::error_code missing;
            return fs::is_directory(folder / place / part, missing);
        };
        if (std::ranges::all_of(std::array{"art", "settings", "sound", "text"}, holds))
            return fs::canonical(folder / place);
    }
    throw std::runtime_error("cannot find the game's assets; they belong in " + (folder / "assets").string());
}

void LoadContent() {
    engine::Resources::SetRoot(FindAssets(fs::canonical("/proc/self/exe")));
    screens::RegisterAll();
    platform::DesktopShareSheet::Translate = game::Localization::TranslateNoError;
}

void StartGame(const std::string& scene) {
    // Past the window's opening and the sound's, which may fork on the way: a child forked while the worker
    // holds a lock would inherit it.
    engine::TextLayout::LoadFontsAhead();
    AttachPlugins();
    const auto load = engine::Scenes::Load(scene);
    if (!load) throw std::runtime_error("cannot start without the scene " + scene);
    load->OnCompleted.AddUnowned([] { engine::App::NotifyPause(false); });
}

}  // namespace app
