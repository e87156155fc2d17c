/*
 * Loads the shipped records and answers from them, with a substitute for what is missing. The
 * deals are gathered once into a map by name; a difficulty and a draw mode become a name through
 * the remote settings, and the name becomes a deal through that map. The settings and the
 * catalogue are asked of `Resources` on each call.
 */
#include "game/Klondike/Klondike.h"

#include "engine/resources/Resources.h"
#include "game/Klondike/PokerConfig.h"
#include "game/Klondike/deals/ShuffleAlgorithm.h"
#include "game/Klondike/deals/ShuffleRecord.h"
#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using ShuffleMap = SerializableDictionary<std::string, std::shared_ptr<const ShuffleAlgorithm>>;

ShuffleMap LoadShuffles() {
    ShuffleMap shuffles;
    for (const std::string& resource : Resources::List("Shuffles")) {
        const auto record = Resources::Load<ShuffleRecord>(resource);
        // The key is the algorithm's own name, not that of the resource. Records without an
        // algorithm are passed over, and of two with the same name the first listed stays.
        if (record && record->Algorithm && !shuffles.ContainsKey(record->Algorithm->Name))
            shuffles.Add(record->Algorithm->Name, record->Algorithm);
    }
    return shuffles;
}

const ShuffleMap& Shuffles() {
    static const ShuffleMap shuffles = LoadShuffles();
    return shuffles;
}

std::string ShuffleName(const RemoteConfig::Diff_RCSettings& names, DifficultyEnum dif, DrawModeEnum mode) {
    const bool three = mode == DrawModeEnum::Three;
    switch (dif) {
        case DifficultyEnum::Easy:
            return three ? names.DIFFSHUFFLE_DRAWTHREE_EASY : names.DIFFSHUFFLE_DRAWONE_EASY;
        case DifficultyEnum::Medium:
            return three ? names.DIFFSHUFFLE_DRAWTHREE_MEDIUM : names.DIFFSHUFFLE_DRAWONE_MEDIUM;
        default: return three ? names.DIFFSHUFFLE_DRAWTHREE_HARD : names.DIFFSHUFFLE_DRAWONE_HARD;
    }
}

}  // namespace

void Klondike::Initialize() {
    DefaultPokerConfig();
    Decks();
    Shuffles();
}

std::shared_ptr<const PokerConfig> Klondike::DefaultPokerConfig() {
    constexpr const char* kResource = "PokerConfig";
    if (auto shipped = Resources::Load<PokerConfig>(kResource)) return shipped;
    // A resource that is loaded although the typed load gave null has another type, hence the two
    // messages.
    Trace::LogError(Resources::IsLoaded(kResource)
                        ? "Klondike: Default config found is not of class PokerConfig"
                        : "Klondike: Default config for Game not found");
    // Nothing here keeps this record: each call makes another, so callers don't share it.
    return std::make_shared<PokerConfig>();
}

std::shared_ptr<const GamePokerDecks> Klondike::Decks() {
    const auto shipped = Resources::Load<GamePokerDecks>("Decks/GameDecks");
    return shipped ? shipped : std::make_shared<GamePokerDecks>();
}

std::shared_ptr<const ShuffleAlgorithm> Klondike::GetShuffle(const std::string& name) {
    // The inner lookup supplies the fallback, so a remotely configured name that no deal bears
    // still gets one if "Random" is there.
    return Shuffles().ValueOr(name, Shuffles().ValueOr("Random"));
}

std::shared_ptr<const ShuffleAlgorithm> Klondike::GetShuffleByDifficulty(DifficultyEnum dif,
                                                                         DrawModeEnum mode) {
    return GetShuffle(ShuffleName(*RemoteConfigManager::DiffSettings(), dif, mode));
}

std::vector<std::string> Klondike::GetShuffleNames() {
    return Shuffles().Keys();
}

std::array<Sprite, 4> Klondike::GetAllEmptySprite() {
    // The order has to follow the enumeration: stock 0, waste 1, columns 2, foundations 3.
    return {GetEmptySprite_Main(), GetEmptySprite_Out(), GetEmptySprite_Columns(), GetEmptySprite_Finals()};
}

}  // namespace game
