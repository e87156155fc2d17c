#pragma once

namespace game {

/// The screen's layout family; each stands for both of its ways up.
enum class Orientation { Portrait, Landscape };

constexpr const char* NameOf(Orientation orientation) {
    return orientation == Orientation::Portrait ? "Portrait" : "Landscape";
}

}  // namespace game
