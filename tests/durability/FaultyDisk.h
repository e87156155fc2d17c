#pragma once

namespace test {

/// Stands between this program's own code and the system's open, write, fsync and rename, which it numbers
/// from 0 for as long as it lives. One at a time.
class FaultyDisk {
public:
    enum class Fault {
        None,
        /// That one operation fails.
        Error,
        /// A write takes only half of its bytes. Nothing is wrong with the disk.
        Short,
        /// A write takes half of its bytes, and no later one takes any.
        Full,
        /// That operation and all later ones fail.
        Gone,
        /// The process is killed just before it, or halfway through a write.
        Kill,
    };

    explicit FaultyDisk(Fault fault = Fault::None, int atOperation = 0);
    FaultyDisk(const FaultyDisk&) = delete;
    ~FaultyDisk();

    int Operations() const;
};

}  // namespace test
