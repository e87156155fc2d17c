/*
 * Turns a settings record into a deal object and back. The class name is handled first, because on
 * reading it decides which subclass is created, and that object then handles its own fields. A new
 * deal class has to be added to `MakeDeal` before records can name it.
 */
#include "game/Klondike/deals/ShuffleRecord.h"

#include "game/Klondike/deals/OrderedDeals.h"
#include "game/Klondike/deals/RandomDeals.h"

namespace game {
namespace {

std::shared_ptr<ShuffleAlgorithm> MakeDeal(std::string_view className) {
    if (className == "Shuffle_NormalShuffle") return std::make_shared<Shuffle_NormalShuffle>();
    if (className == "Shuffle_DontBuryAces") return std::make_shared<Shuffle_DontBuryAces>();
    if (className == "Shuffle_DontBuryAcesBuryKings")
        return std::make_shared<Shuffle_DontBuryAcesBuryKings>();
    if (className == "Shuffle_DontBuryNextCard") return std::make_shared<Shuffle_DontBuryNextCard>();
    if (className == "Shuffle_OrderColumns") return std::make_shared<Shuffle_OrderColumns>();
    if (className == "Shuffle_OrderEachColumns") return std::make_shared<Shuffle_OrderEachColumns>();
    if (className == "Shuffle_OrderMainDeck3") return std::make_shared<Shuffle_OrderMainDeck3>();
    if (className == "Shuffle_OrderColumnsOrderMainDeck3")
        return std::make_shared<Shuffle_OrderColumnsOrderMainDeck3>();
    return nullptr;
}

}  // namespace

void ShuffleRecord::Fields(Archive& ar) {
    RECORD_FIELDS(ar, Class);
    // Only reading creates the object; on writing, the existing one must stay, as it holds the
    // values to be written. An unknown name gives null, and the remaining fields are then not
    // read.
    if (ar.Reading()) Algorithm = MakeDeal(Class);
    if (Algorithm) Algorithm->Fields(ar);
}

}  // namespace game
