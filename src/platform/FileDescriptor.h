#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace platform {

/// A file opened with `open(2)`, closed with it. Reads as the descriptor, which is negative when the file
/// could not be opened; `errno` then says why.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& file, int flags, mode_t mode = 0600)
        : fd_(::open(file.c_str(), flags | O_CLOEXEC, mode)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    operator int() const { return fd_; }

private:
    int fd_;
};

}  // namespace platform
