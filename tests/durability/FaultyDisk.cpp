/*
 * Counts the calls of open, write, fsync and rename that the linker redirects here, and spoils
 * those that the plan selects. Constructing a disk sets the plan and starts the count at zero;
 * destroying it clears the plan, so that calls go through again. The plan belongs to one thread,
 * so calls from other threads neither count nor fail.
 */
#include "durability/FaultyDisk.h"

#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>

namespace test {
namespace {

using enum FaultyDisk::Fault;

struct {
    FaultyDisk::Fault fault = None;
    int at = 0;
    int next = 0;
} thread_local plan;

/// Counts an operation, and answers what is to become of it.
FaultyDisk::Fault Next() {
    const int operation = plan.next++;
    // With `at` 2, Error spoils operation 2 and lets 3 pass, whereas Full and Gone spoil 2 and all
    // that follow.
    const bool lasts = plan.fault == Full || plan.fault == Gone;
    return operation == plan.at || (lasts && operation > plan.at) ? plan.fault : None;
}

int Refuse(int error) {
    errno = error;
    return -1;
}

/// For the operations that move no bytes.
bool NextFails() {
    const FaultyDisk::Fault fault = Next();
    // The kill comes before the real call, so a rename selected for it never happens. Short and
    // Full pass through here, as they concern only bytes.
    if (fault == Kill) std::raise(SIGKILL);
    return fault == Error || fault == Gone;
}

}  // namespace

FaultyDisk::FaultyDisk(Fault fault, int atOperation) {
    plan = {fault, atOperation, 0};
}

FaultyDisk::~FaultyDisk() {
    plan = {};
}

int FaultyDisk::Operations() const {
    return plan.next;
}

// The linker's --wrap sends the calls here.
extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* bytes, size_t count);
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    // The mode is an optional argument that comes with O_CREAT; reading it when none was passed is
    // undefined.
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return NextFails() ? Refuse(EIO) : __real_open(path, flags, mode);
}

ssize_t __wrap_write(int fd, const void* bytes, size_t count) {
    // Has to be read before Next() moves the count on. The first write on a full disk still stores
    // half, 50 of 100 bytes, and later ones are refused.
    const bool first = plan.next == plan.at;
    const FaultyDisk::Fault fault = Next();
    if (fault == Error || fault == Gone) return Refuse(EIO);
    if (fault == Full && !first) return Refuse(ENOSPC);
    const ssize_t written = __real_write(fd, bytes, fault == None ? count : count / 2);
    if (fault == Kill) std::raise(SIGKILL);
    return written;
}

int __wrap_fsync(int fd) {
    return NextFails() ? Refuse(EIO) : __real_fsync(fd);
}

int __wrap_rename(const char* from, const char* to) {
    return NextFails() ? Refuse(EIO) : __real_rename(from, to);
}
}

}  // namespace test
