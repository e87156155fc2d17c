#pragma once

#include <array>
#include <cstdint>
#include <stop_token>
#include <unordered_set>
#include <vector>

namespace game {

class Klondike_Tableau;

/// Looks at every position that can be reached from one by draws and card moves of any kind, for one that
/// makes progress: a face-down column card laid bare, or a card laid on a foundation that it was not on at
/// the start. Positions met twice are looked at once. It works on a copy of its own, so it may run on any
/// thread, and it can be run a part at a time.
class ProgressSearch {
public:
    enum class Verdict {
        /// Some sequence of moves makes progress.
        Progress,
        /// None does: the game is lost.
        NoProgress,
        /// Not yet known.
        Open,
    };

    explicit ProgressSearch(const Klondike_Tableau& position);

    /// Goes on until the verdict is known or `positions` positions have been looked at in all, and answers
    /// it. A stop request ends it soon, open.
    Verdict Run(int positions, const std::stop_token& stop = {});
    /// The positions looked at so far.
    int Explored() const { return explored_; }

private:
    /// Cards are 1 to 52, by suit and rank.
    using CardCode = std::uint8_t;
    /// The piles in `Spot::Cards`: the stock, the waste, then the columns.
    static constexpr int kStock = 0, kWaste = 1, kFirstColumn = 2, kPiles = 9;

    /// What can change without progress, as plain bytes. The face-down cards cannot change, so a column
    /// keeps only its face-up cards. Bytes after the last card are 0.
    struct Spot {
        /// The piles one after the other, each bottom first.
        std::array<CardCode, 52> Cards{};
        std::array<std::uint8_t, kPiles> Length{};
        /// The rank on the foundation of each suit; 0 for none.
        std::array<std::uint8_t, 4> Home{};

        int Begin(int pile) const;
        int End(int pile) const { return Begin(pile) + Length[pile]; }
        CardCode Top(int pile) const { return Cards[End(pile) - 1]; }
        /// Takes `count` cards off the top of `from`, and lays them in the same order on `to`.
        void Move(int from, int count, int to);
        void Push(int pile, CardCode card);
        void Pop(int pile);
        bool operator==(const Spot&) const = default;
    };

    /// Answers whether a move from `from` makes progress; keeps the positions that it reaches otherwise.
    bool Explore(const Spot& from);
    void Consider(const Spot& next);
    bool FitsOnColumn(CardCode card, int pile, const Spot& spot) const;
    bool IsProgressHome(CardCode card) const;

    int drawCount_ = 1;
    /// By pile, for the columns.
    std::array<int, kPiles> faceDown_{};
    std::array<std::uint8_t, 4> startHome_{};
    std::vector<Spot> toExplore_;
    std::unordered_set<std::size_t> seen_;
    int explored_ = 0;
    Verdict verdict_ = Verdict::Open;
};

}  // namespace game
