#pragma once

namespace game {

/// The card game that is played.
enum class CardGame_Mode { Klondike };

}  // namespace game
