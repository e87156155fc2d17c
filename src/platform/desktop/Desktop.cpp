#include "platform/desktop/Desktop.h"

#include "engine/input/Screen.h"

namespace platform {

Desktop::Desktop(DeviceOptions options) : Options(std::move(options)) {
    const glm::ivec2 size = Options.Size.value_or(DeviceOptions::kDefaultSize);
    engine::Screen::Resize(size.x, size.y);
    engine::Screen::SetSafeInsets(Options.SafeArea);
}

Desktop::~Desktop() {
    Workers.Stop();
    for (; !withdrawals_.empty(); withdrawals_.pop_back()) withdrawals_.back()();
}

}  // namespace platform
