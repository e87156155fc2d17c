/*
 * Replaces a file by writing a draft beside it and renaming that over the old one. Any failure up
 * to the rename removes the draft and reaches the caller as an exception.
 */
#include "platform/Files.h"

#include <cerrno>
#include <system_error>

#include "platform/FileDescriptor.h"

namespace platform {
namespace {

// Reads errno, so it has to be called straight after the call that failed.
[[noreturn]] void Fail(const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), file.filename().string());
}

void WriteAndFlush(const std::filesystem::path& file, std::string_view bytes) {
    const FileDescriptor fd(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) Fail(file);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail(file);
        // A write may take only part of the bytes; the loop goes on with the rest.
        if (written > 0) bytes.remove_prefix(written);
    }
    // Has to precede the rename, or a power cut could leave the new name on unfinished content.
    if (::fsync(fd) != 0) Fail(file);
}

}  // namespace

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path draft = file.string() + ".new";
    try {
        WriteAndFlush(draft, bytes);
        if (::rename(draft.c_str(), file.c_str()) != 0) Fail(file);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // Makes the rename outlast a power cut. Not every file system can, and the content is safe either way.
    const FileDescriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) ::fsync(folder);
}

}  // namespace platform
