// The progression rules: what the level history says about wins, the next level and the open tiles.

#include <algorithm>
#include <limits>
#include <numeric>
#include <ranges>
#include <set>

#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/GameFlow_Template.h"

namespace game {
namespace {

using History = std::vector<LevelProfile>;

// Without a flow controller the rules come from a default view. It is static, so a reference into
// it outlives the call.
const GameBehaviour& Rules() {
    static const GameBehaviourView kWithoutFlow;
    const GameBehaviourView* flow = GameFlow_Template::i();
    return (flow ? *flow : kWithoutFlow).Behaviour();
}

// A lazy view that copies nothing: it reads `history` while it is iterated, so the history must
// outlive it and stay unchanged meanwhile.
auto Wins(const History& history, float threshold) {
    return history | std::views::filter([threshold](const LevelProfile& entry) {
               return entry.Beated >= threshold && !entry.LevelAborted;
           });
}

/// Of equally recent entries, the first.
const LevelProfile* MostRecent(auto&& entries) {
    // The filtered views yield references to the vector's own elements, so the pointer returned
    // leads into the history and not into the temporary view.
    const auto found = std::ranges::max_element(entries, {}, &LevelProfile::LevelFinished);
    return found == entries.end() ? nullptr : &*found;
}

/// A level's id, whatever number a damaged history holds.
int LevelAfter(int id) {
    // Clamping before adding keeps the sum from overflowing and the result at 1 or more: 7 gives
    // 8, -5 gives 1, and the greatest int gives itself.
    return std::clamp(id, 0, std::numeric_limits<int>::max() - 1) + 1;
}

}  // namespace

void Profile_Template::AddToHistory(LevelProfile entry) {
    if (const LevelProfile* newest = MostRecent(LevelHistory)) {
        // Keeps finish times strictly rising, since `MostRecent` takes the first of equal ones and
        // would otherwise miss the new entry. With the newest at 100, an entry at 90 or 100 is
        // moved to 101, and one at 150 stays.
        entry.LevelFinished = std::max(entry.LevelFinished, newest->LevelFinished + TimeSpan{1});
    }
    LevelHistory.push_back(std::move(entry));
}

std::vector<LevelProfile> Profile_Template::GetHistory_LevelsAboveBeated(float threshold) const {
    auto wins = Wins(LevelHistory, threshold);
    return {wins.begin(), wins.end()};
}

int Profile_Template::GetHistory_DistinctLevelsCompleted(float threshold) const {
    return static_cast<int>(std::ranges::distance(Wins(LevelHistory, threshold)));
}

const LevelProfile* Profile_Template::GetHistory_MostRecentBeated(float threshold) const {
    return MostRecent(Wins(LevelHistory, threshold));
}

const LevelProfile* Profile_Template::GetHistory_MostRecentBeated_OnTile(int tile, float threshold) const {
    const auto onTile = [tile](const LevelProfile& entry) { return entry.Parameters.ParentLevel == tile; };
    return MostRecent(Wins(LevelHistory, threshold) | std::views::filter(onTile));
}

std::optional<int> Profile_Template::GetHistory_GreaterLevelEverBeated(float BeatedThreshold) const {
    std::optional<int> greatest;
    for (const LevelProfile& win : Wins(LevelHistory, BeatedThreshold)) {
        // An empty optional compares less than any number, so the first win is taken whatever its
        // id.
        if (win.Parameters.ID > greatest) greatest = win.Parameters.ID;
    }
    return greatest;
}

bool Profile_Template::GetHistory_IsTileUnlocked(int tile, const GameBehaviour& gb) const {
    if (tile <= 1) return true;
    // An empty history opens nothing beyond tile 1, even if the tile before has no levels and the
    // count below would pass with 0 of 0.
    if (LevelHistory.empty()) return false;
    const std::vector<int> levels = DBReader::GetLevelsAtTile(tile - 1);
    const auto beaten =
        std::ranges::count_if(levels, [&](int id) { return GetHistory_IsLevelBeated(id, gb); });
    // If the tile before holds levels 4, 5 and 6 and `xStars` is 2, beating 4 and 6 is enough in
    // `XStars` mode; any other mode asks for all three.
    return beaten >= (gb.UnlockTileMode == UnlockTileModeEnum::XStars ? gb.xStars : std::ssize(levels));
}

bool Profile_Template::GetHistory_IsLevelBeated(int levelID, const GameBehaviour& gb) const {
    return std::ranges::any_of(LevelHistory, [&](const LevelProfile& entry) {
        return entry.Parameters.ID == levelID && entry.Beated >= gb.LevelWonThreshold;
    });
}

// Goes by the greatest id won, so levels skipped on the way don't matter. Without a win 0 stands
// in, which is below the last level of any table that has one.
bool Profile_Template::GameBeated() const {
    if (Rules().Infinite_Levels()) return false;
    return GetHistory_GreaterLevelEverBeated(Rules().LevelWonThreshold).value_or(0) >=
           DBReader::GetMaxLevel();
}

int Profile_Template::GetNextLevel_ID(bool StraightNext) {
    const GameBehaviour& rules = Rules();
    if (rules.EndGame_Behaviour == EndGameBehaviourEnum::LoadLevel0 && GameBeated())
        return GoToGameParameters::kRandomLevel;
    // A non-null `recent` also proves that the greatest level below has a value, because both
    // queries use the same threshold.
    const LevelProfile* recent = GetHistory_MostRecentBeated(rules.LevelWonThreshold);
    if (!recent) return 1;

    const auto exists = [&](int id) { return id <= DBReader::GetMaxLevel() || rules.Infinite_Levels(); };
    // After winning 9 and then replaying 4, a player who comes from elsewhere gets 10, while one
    // straight from the level gets 5. If the level after the greatest does not exist, the choice
    // falls through to the one after the most recent win.
    if (rules.NextLevelBehaviour == NextLevelBehaviourEnum::GreaterLevelEverBeated && !StraightNext) {
        const int next = LevelAfter(std::max(1, *GetHistory_GreaterLevelEverBeated(rules.LevelWonThreshold)));
        if (exists(next)) return next;
    }
    if (const int next = LevelAfter(recent->Parameters.ID); exists(next)) return next;
    Trace::Log("ENDGAME: No hay mas niveles");
    // `recent` must not be used from here on, as ending the game may clear the history it points
    // into.
    return GetNextLevel_AfterLastLevel(StraightNext);
}

// The configured scene counts only for a player straight from a level; otherwise the result is the
// level that `GetNextLevel_Endgame` picks.
int Profile_Template::GetNextLevel_AfterLastLevel(bool isStraightNext) {
    EndGame();
    const int level = GetNextLevel_Endgame();
    switch (Rules().EndGame_SceneToLoad) {
        case EndGameBehaviourSceneLoadEnum::GoToHome:
            Trace::Log("ENDGAME: AfterLastLevel: -2, al Home");
            return isStraightNext ? GoToGameParameters::kMenu : level;
        case EndGameBehaviourSceneLoadEnum::GoToMap:
            Trace::Log("ENDGAME: AfterLastLevel: -3, al Mapa");
            return isStraightNext ? GoToGameParameters::kLevelMap : level;
        default: Trace::LogFormat("ENDGAME: AfterLastLevel: {0}", level); return level;
    }
}

int Profile_Template::GetNextLevel_Endgame() const {
    if (Rules().EndGame_Behaviour == EndGameBehaviourEnum::ResetProfileLevels) return 1;
    Trace::Log("ENDGAME: endgame ya fue alcanzado, cargando nivel 0!");
    return GoToGameParameters::kRandomLevel;
}

// The history is cleared before `EndGameHappened` runs, so the override sees it already empty in
// `ResetProfileLevels` mode. Pointers that the history queries returned earlier are then invalid.
void Profile_Template::EndGame() {
    Trace::Log("ENDGAME: Marco Perfil como pasado");
    if (Rules().EndGame_Behaviour == EndGameBehaviourEnum::ResetProfileLevels) {
        Trace::Log("ENDGAME: Limpiando Historico de niveles: El jugador vuelve a empezar!");
        LevelHistory.clear();
    }
    EndGameHappened();
}

std::vector<int> Profile_Template::GetLevelsAvalaible() const {
    std::set<int> ids;
    for (const LevelProfile& win : Wins(LevelHistory, Rules().LevelWonThreshold))
        ids.insert(win.Parameters.ID);
    // The set sorts the ids and drops repeats, so its last one is the greatest. Wins of 2, 1, 2
    // and 5 give 1, 2, 5, 6; no wins give just 1.
    ids.insert(LevelAfter(ids.empty() ? 0 : *ids.rbegin()));
    return {ids.begin(), ids.end()};
}

std::vector<int> Profile_Template::GetAllLevelsInLevelParameters() const {
    // Ids are taken to run from 1 without gaps. The lower bound of 0 keeps a negative count from
    // turning into a huge vector size.
    std::vector<int> ids(std::max(0, DBReader::GetNumberOfLevelParameters()));
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

}  // namespace game
