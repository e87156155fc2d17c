#pragma once

#include "Watch.h"
#include "support/Dice.h"

namespace monkey {

/// A player who does anything at any time, on a phone whose services come and go.
class Monkey {
public:
    struct Habits {
        /// Draws the screen about once in so many frames; 0 never does.
        int DrawEvery = 0;
        /// Services fail or lag now and then.
        bool Faults = true;
        /// Prints each action.
        bool Verbose = false;
    };

    /// Chooses the phone, so `game` must not have made its desktop yet.
    Monkey(app::Driver& game, std::uint32_t seed, Habits habits, Tally& tally);

    /// One run of the game, until it has had so many frames or quits. Throws a `Finding`.
    void Play(std::uint64_t frames);
    /// With the services mended, it must be possible to get to a table and make a move there.
    void FindWayOn();

private:
    struct Control {
        std::string Name;
        engine::Vec2 Point;
    };

    static app::Driver& OnAnyPhone(app::Driver& game, test::Dice& dice);

    void Act();
    void AfterAction();
    void Note(const std::string& action);

    // The actions.
    void TapControl();
    void TapAnywhere();
    void Hammer();
    void DragAnywhere();
    void DragCard();
    void InterruptPress();
    void PlayHints();
    void PressBack();
    void TurnWheel();
    void Type();
    void Resize();
    void LeaveAndReturn();
    void Linger();
    void UpsetServices();

    /// Answers whether a move was made.
    bool PlayHint(bool any);
    /// One that the pointer reaches; those that were seldom tapped are the likelier.
    std::optional<Control> ChooseControl();
    engine::Vec2 AnyPoint();
    engine::Vec2 AnyCardPoint();
    void SetFaults(bool allowed);

    test::Dice dice_;
    app::Driver& game_;
    Habits habits_;
    Tally& tally_;
    Watch watch_;
    std::uint64_t nextDrawing_ = 0;
    std::uint64_t nextBack_ = 0;
};

}  // namespace monkey
