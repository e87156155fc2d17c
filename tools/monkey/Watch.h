#pragma once

#include <mutex>

#include "Tally.h"
#include "app/Driver.h"
#include "engine/core/Log.h"

namespace monkey {

/// The game did something that it must never do.
struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Looks on while the game is played: it keeps count of what is reached, and knows what must always hold.
class Watch : public engine::Tracked {
public:
    Watch(app::Driver& game, Tally& tally);
    ~Watch();

    /// A table is dealt, nothing is open above it, and it listens to the pointer.
    bool TableTakesInput() const;
    /// Nothing lies over it, though it may not take input yet.
    bool TableIsInFront() const;

    // These throw a `Finding`.

    /// The log is clean, the cards are all in their places, and the table is not left deaf.
    void Check();
    /// Lets the cards come to rest, which must be where the rules have them.
    void CheckViews();

private:
    void Hear(std::string_view line);
    void CheckLog();
    void CheckCards() const;

    app::Driver& game_;
    Tally& tally_;
    engine::Log::Sink previousSink_;
    std::mutex linesLock_;
    std::vector<std::string> lines_;
    /// For so many frames a table has been in front without taking input.
    int deafFrames_ = 0;
};

}  // namespace monkey
