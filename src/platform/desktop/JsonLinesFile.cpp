#include "platform/desktop/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>

#include "platform/FileDescriptor.h"

namespace platform {
namespace {

/// The end of the last whole line of a file that is `size` bytes long.
off_t EndOfLastLine(int fd, off_t size) {
    std::array<char, 4096> chunk;
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(end - static_cast<off_t>(chunk.size()), 0);
        const ssize_t read = ::pread(fd, chunk.data(), end - start, start);
        if (read != end - start) return -1;
        for (off_t at = end; at > start; --at) {
            if (chunk[at - start - 1] == '\n') return at;
        }
        end = start;
    }
    return 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written == 0) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

bool JsonLinesFile::Append(const engine::Json& entry) const {
    const std::string line = entry.Dump() + '\n';
    if (line.size() > maxBytes_) return false;

    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file_, failure);
    if (!failure && size + line.size() > maxBytes_) {
        std::filesystem::rename(file_, OlderPath(), failure);
        if (failure) return false;
    }
    const FileDescriptor fd(file_, O_RDWR | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return false;
    // A line that was cut short, by a full disk or a crash, would spoil the one written after it.
    const off_t end = ::lseek(fd, 0, SEEK_END);
    const off_t whole = end > 0 ? EndOfLastLine(fd, end) : 0;
    if (whole < 0 || (whole < end && ::ftruncate(fd, whole) != 0)) return false;
    if (WriteAll(fd, line)) return true;
    // Takes back the part that went in. Should that fail too, the next line cuts it off.
    (void)::ftruncate(fd, whole);
    return false;
}

std::vector<engine::Json> JsonLinesFile::ReadAll() const {
    std::vector<engine::Json> entries;
    for (const std::filesystem::path& path : {OlderPath(), file_}) {
        std::ifstream stream(path);
        for (std::string line; std::getline(stream, line);) {
            if (auto entry = engine::Json::TryParse(line)) entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

}  // namespace platform
