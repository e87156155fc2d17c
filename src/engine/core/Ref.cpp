#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{1};  // Slot 0 is never handed out: an empty handle is dead.
    std::vector<std::uint32_t> free;
};

Slots& slots() {
    static auto* const table = new Slots;  // Outlives every static that holds a handle.
    return *table;
}

}  // namespace

bool Handle::Alive() const {
    return slots().generations[slot] == generation;
}

Tracked::Tracked() {
    Slots& table = slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    handle_ = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!handle_.Alive()) return;
    ++slots().generations[handle_.slot];
    slots().free.push_back(handle_.slot);
}

void ThrowEmptyRef() {
    throw std::logic_error("Followed a reference that is empty or whose target is destroyed");
}

}  // namespace engine
