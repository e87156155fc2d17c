/*
 * Turns recorded addresses into function names by running addr2line. `Name` first has `Look` ask
 * about the new offsets of each module, in one process per module, and then builds its text from
 * `known_` alone. What is learnt stays there, so later stacks with the same addresses need no new
 * process. Offsets are keyed as `OffsetOf` gives them, one byte before the return address, in both
 * methods.
 */
#include "Symbolizer.h"

#include <elf.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <sstream>

namespace tools {
namespace {

// Copies raw bytes, so `T` must be a plain struct laid out as in the file. After a short read the
// stream stays failed, and later reads fail too.
template <class T>
bool ReadAt(std::ifstream& file, std::uint64_t offset, T& value) {
    file.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&value), sizeof value));
}

/// What `program` writes to its standard output; empty when it cannot be run.
std::string Output(std::vector<std::string> arguments) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
        // `execvp` wants a null-terminated array of mutable pointers. These point into
        // `arguments`, which must stay unchanged until the call.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    // The parent's own writing end had to be closed before this: while any copy of it is open,
    // `read` waits instead of reporting the end.
    std::string output;
    char buffer[4096];
    for (ssize_t read; child > 0 && (read = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, read);
    ::close(ends[0]);
    // Waiting comes after reading. A child with more output than the pipe holds would otherwise
    // block on writing while the parent waits for it.
    if (child > 0) ::waitpid(child, nullptr, 0);
    return output;
}

// Needs a frame that belongs to a module. With a base of 0x1000, the address 0x1235 gives 0x234,
// which is inside the call instruction; 0x235 may already belong to the next source line.
std::uintptr_t OffsetOf(const platform::CallStack& stack, const platform::CallStack::Frame& frame) {
    // A return address lies just past its call.
    return frame.Address - stack.Modules()[frame.Module].Base - 1;
}

}  // namespace

// Goes from the ELF header to the program headers, and searches the segments of notes for the GNU
// build id. Only 64-bit files are read.
std::string BuildIdOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Elf64_Ehdr header;
    if (!ReadAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64)
        return {};
    for (int index = 0; index < header.e_phnum; ++index) {
        Elf64_Phdr segment;
        // The distance between entries is taken from the header, not from the size of the struct.
        if (!ReadAt(file, header.e_phoff + index * std::uint64_t{header.e_phentsize}, segment)) return {};
        if (segment.p_type != PT_NOTE) continue;
        std::string notes(segment.p_filesz, '\0');
        file.seekg(static_cast<std::streamoff>(segment.p_offset));
        if (!file.read(notes.data(), static_cast<std::streamsize>(notes.size()))) return {};
        // A note is a 12-byte header, a name and a description, the last two padded to multiples
        // of 4. With a name of 4 bytes and an id of 20, a note at 0 has its name at 12 and its
        // description at 16, and the next note starts at 36.
        for (std::size_t at = 0; at + sizeof(Elf64_Nhdr) <= notes.size();) {
            Elf64_Nhdr note;
            std::memcpy(&note, notes.data() + at, sizeof note);
            const std::size_t name = at + sizeof note, description = name + ((note.n_namesz + 3) & ~3u);
            // A note that claims to reach past the segment ends the search there, before its bytes
            // are touched.
            if (description + note.n_descsz > notes.size()) break;
            if (note.n_type == NT_GNU_BUILD_ID && notes.compare(name, 3, "GNU") == 0) {
                std::string id;
                for (std::size_t byte = 0; byte < note.n_descsz; ++byte)
                    id += fmt::format("{:02x}", static_cast<unsigned char>(notes[description + byte]));
                return id;
            }
            at = description + ((note.n_descsz + 3) & ~3u);
        }
    }
    return {};
}

void Symbolizer::Look(const platform::CallStack& stack, int module) {
    const platform::CallStack::Module& file = stack.Modules()[module];
    std::vector<std::uintptr_t> offsets;
    for (const auto& frame : stack.Frames()) {
        if (frame.Module == module && !known_.contains({file.Path, OffsetOf(stack, frame)}))
            offsets.push_back(OffsetOf(stack, frame));
    }
    if (offsets.empty()) return;
    // Makes an empty entry for each offset before anything can fail, so that an address without an
    // answer is not looked up again for a later stack.
    for (std::uintptr_t offset : offsets) known_[{file.Path, offset}];
    // Another build at the same path would give plausible but false names. The entries stay empty
    // instead, and `Name` falls back to module and offset.
    if (file.BuildId.empty() || BuildIdOfFile(file.Path) != file.BuildId) return;

    // With -a each address comes first on a line of its own, then a function and a place for each call
    // that was inlined there.
    std::vector<std::string> arguments{"addr2line", "-a", "-f", "-C", "-i", "-e", file.Path};
    for (std::uintptr_t offset : offsets) arguments.push_back(fmt::format("{:#x}", offset));
    std::istringstream output(Output(arguments));
    // Points at the entry being filled, and is null until the first address line. Elements of a
    // `std::map` do not move, so later insertions leave it valid.
    std::vector<Line>* lines = nullptr;
    for (std::string function, place; std::getline(output, function);) {
        if (function.starts_with("0x")) {
            lines = &known_[{file.Path, std::stoull(function, nullptr, 16)}];
            continue;
        }
        // The place is read before the other tests, so that a skipped function still uses up both
        // its lines and the pairs stay in step.
        if (!std::getline(output, place) || !lines || function == "??") continue;
        place = place.substr(0, place.find(" (discriminator"));
        // The last colon divides file and line, as a path may hold others: "/src/Table.cpp:42
        // (discriminator 3)" ends as " (Table.cpp:42)".
        const std::size_t colon = place.rfind(':');
        const std::string where = std::filesystem::path(place.substr(0, colon)).filename().string();
        lines->push_back({function, where == "??" ? "" : fmt::format(" ({}{})", where, place.substr(colon))});
    }
}

std::vector<std::string> Symbolizer::Name(const platform::CallStack& stack) {
    for (int module = 0; module < static_cast<int>(stack.Modules().size()); ++module) Look(stack, module);
    std::vector<Line> lines;
    for (const platform::CallStack::Frame& frame : stack.Frames()) {
        // The address lies in no listed module, so there is no base to subtract and it is printed
        // as it is.
        if (frame.Module < 0) {
            lines.push_back({fmt::format("{:#x}", frame.Address)});
            continue;
        }
        const auto& path = stack.Modules()[frame.Module].Path;
        const std::vector<Line>& named = known_[{path, OffsetOf(stack, frame)}];
        if (named.empty()) {
            // The 1 that `OffsetOf` took off is added back, so the text shows the return address
            // itself.
            lines.push_back({fmt::format("{}+{:#x}", std::filesystem::path(path).filename().string(),
                                         OffsetOf(stack, frame) + 1)});
        }
        lines.insert(lines.end(), named.begin(), named.end());
    }
    const auto omitted = [&](const Line& line) {
        // An empty scope would be found in every line, so it has to be ruled out first.
        return !stack.OmittedScope().empty() && line.Function.find(stack.OmittedScope()) != std::string::npos;
    };
    std::vector<std::string> text;
    // Only the leading run is dropped; a line of the same scope further out, after some other
    // function, stays.
    for (const Line& line : lines | std::views::drop_while(omitted))
        text.push_back(line.Function + line.Place);
    return text;
}

}  // namespace tools
