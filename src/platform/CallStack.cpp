/*
 * Walks the calling thread's stack into raw return addresses, then asks the loader which loaded
 * module holds each one. No names are looked up here: an address, its module's base and that
 * module's build id are what a later reader needs to find the function. Capture fills the frames
 * first and the modules second, because the module search works on the finished frame list. ToJson
 * and FromJson carry the result across a file or a process, with addresses as hexadecimal text.
 */
#include "platform/CallStack.h"

#include <elf.h>
#include <fmt/format.h>
#include <link.h>
#include <unwind.h>

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

// Counts the frames kept after Capture has dropped its own.
constexpr std::size_t kMaxFrames = 48;

std::string Hexadecimal(std::uintptr_t number) {
    return fmt::format("{:#x}", number);
}

// Accepts the "0x" prefix that Hexadecimal writes. Missing, malformed or too large text gives 0,
// since both exceptions of std::stoull derive from std::logic_error.
std::uintptr_t FromHexadecimal(const std::optional<std::string>& text) {
    if (!text) return 0;
    try {
        return std::stoull(*text, nullptr, 16);
    } catch (const std::logic_error&) {
        return 0;
    }
}

/// The main program's loader entry has no name.
const std::string& ProgramPath() {
    // Read once and kept for the rest of the run. If the link cannot be read, the path stays empty
    // instead of throwing.
    static const std::string path = [] {
        std::error_code unreadable;
        return std::filesystem::read_symlink("/proc/self/exe", unreadable).string();
    }();
    return path;
}

// Walks the notes that the loader mapped into memory, so the module's file is never opened. Gives
// an empty string when no GNU build id is found.
std::string BuildIdOf(const dl_phdr_info& module) {
    for (int index = 0; index < module.dlpi_phnum; ++index) {
        const ElfW(Phdr)& header = module.dlpi_phdr[index];
        if (header.p_type != PT_NOTE) continue;
        const auto* note = reinterpret_cast<const char*>(module.dlpi_addr + header.p_vaddr);
        const char* const end = note + header.p_memsz;
        while (note + sizeof(ElfW(Nhdr)) <= end) {
            const auto& head = *reinterpret_cast<const ElfW(Nhdr)*>(note);
            const char* name = note + sizeof(ElfW(Nhdr));
            // Name and description are each padded to a multiple of 4 bytes, so a name of 5 bytes
            // takes up 8. The sizes in the header leave out this padding.
            const char* description = name + ((head.n_namesz + 3) & ~3u);
            // The size of 4 counts the terminating zero of "GNU".
            if (head.n_type == NT_GNU_BUILD_ID && head.n_namesz == 4 && std::string_view(name, 3) == "GNU") {
                std::string id;
                for (ElfW(Word) byte = 0; byte < head.n_descsz; ++byte)
                    id += fmt::format("{:02x}", static_cast<unsigned char>(description[byte]));
                return id;
            }
            note = description + ((head.n_descsz + 3) & ~3u);
        }
    }
    return {};
}

// Compares against the loadable segments one by one, as addresses between them need not belong to
// the module. The end is exclusive.
bool Holds(const dl_phdr_info& module, std::uintptr_t address) {
    for (int index = 0; index < module.dlpi_phnum; ++index) {
        const ElfW(Phdr)& header = module.dlpi_phdr[index];
        const std::uintptr_t start = module.dlpi_addr + header.p_vaddr;
        if (header.p_type == PT_LOAD && address >= start && address < start + header.p_memsz) return true;
    }
    return false;
}

/// Gives each frame the module that holds it, and keeps those modules.
struct ModuleSearch {
    std::vector<CallStack::Frame>& Frames;
    std::vector<CallStack::Module>& Modules;

    static int Visit(dl_phdr_info* module, std::size_t, void* data) {
        auto& search = *static_cast<ModuleSearch*>(data);
        // Stays -1 until a first frame falls into this module. The module is then stored once and
        // its index shared by its other frames, so modules without frames are never listed.
        int index = -1;
        for (CallStack::Frame& frame : search.Frames) {
            if (frame.Module >= 0 || !Holds(*module, frame.Address)) continue;
            if (index < 0) {
                index = static_cast<int>(search.Modules.size());
                const char* name = module->dlpi_name;
                search.Modules.push_back({name && *name ? name : ProgramPath(), BuildIdOf(*module),
                                          static_cast<std::uintptr_t>(module->dlpi_addr)});
            }
            frame.Module = index;
        }
        // Any other value would end dl_iterate_phdr before the remaining modules were seen.
        return 0;
    }
};

}  // namespace

// Must not be inlined: the first frame is removed below as this function's own, and without one
// the caller's would be lost.
[[gnu::noinline]] CallStack CallStack::Capture(std::string_view omittedScope) {
    CallStack stack;
    stack.omittedScope_ = omittedScope;
    // The unwinder's own interface, which no sanitizer stands in for, begins with this function's frame.
    const auto add = [](_Unwind_Context* context, void* frames) {
        auto& list = *static_cast<std::vector<Frame>*>(frames);
        int beforeInstruction = 0;
        const std::uintptr_t address = _Unwind_GetIPInfo(context, &beforeInstruction);
        if (address != 0) list.push_back({address});
        // Stops once 49 frames are listed, which leaves 48 after the first is erased.
        return list.size() > kMaxFrames ? _URC_END_OF_STACK : _URC_NO_REASON;
    };
    _Unwind_Backtrace(add, &stack.frames_);
    if (!stack.frames_.empty()) stack.frames_.erase(stack.frames_.begin());
    ModuleSearch search{stack.frames_, stack.modules_};
    dl_iterate_phdr(ModuleSearch::Visit, &search);
    return stack;
}

engine::Json CallStack::ToJson() const {
    if (Empty()) return {};
    engine::Json frames = engine::Json::EmptyArray(), modules = engine::Json::EmptyArray();
    for (const Frame& frame : frames_) {
        frames.Append(engine::Json::EmptyObject()
                          .Set("address", Hexadecimal(frame.Address))
                          .Set("module", frame.Module));
    }
    for (const Module& module : modules_) {
        modules.Append(engine::Json::EmptyObject()
                           .Set("path", module.Path)
                           .Set("build_id", module.BuildId)
                           .Set("base", Hexadecimal(module.Base)));
    }
    return engine::Json::EmptyObject()
        .Set("omit", omittedScope_)
        .Set("frames", frames)
        .Set("modules", modules);
}

CallStack CallStack::FromJson(const engine::Json& json) {
    CallStack stack;
    if (!json.IsObject()) return stack;
    stack.omittedScope_ = json["omit"].AsString().value_or("");
    for (const engine::Json& module : json["modules"].Items()) {
        stack.modules_.push_back({module["path"].AsString().value_or(""),
                                  module["build_id"].AsString().value_or(""),
                                  FromHexadecimal(module["base"].AsString())});
    }
    const auto known = static_cast<std::int64_t>(stack.modules_.size());
    for (const engine::Json& frame : json["frames"].Items()) {
        const std::int64_t module = frame["module"].AsInteger().value_or(-1);
        // An index outside the modules just read becomes -1, so a frame never points past the
        // list. With two modules, 0 and 1 are kept and 2 is not.
        stack.frames_.push_back(
            {FromHexadecimal(frame["address"].AsString()), module >= 0 && module < known ? int(module) : -1});
    }
    return stack;
}

}  // namespace platform
