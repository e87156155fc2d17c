#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Dice.h"

namespace test {

/// Damages texts at random. KLONDIKE_SEED gives it another seed.
class Mutator {
public:
    Dice Chance;

    Mutator();

    /// A few edits that know nothing of the text's form. Some put in one of `words`.
    std::string Damage(std::string text, const std::vector<std::string>& words);
    /// Gives up to `most` values of a JSON text without white space other ones, mostly of the same kind.
    /// Every member name is as likely as any other, however often it occurs.
    std::string ChangeValues(std::string json, int most);
    /// Either of the two.
    std::string DamageJson(const std::string& json);

private:
    std::string ValueInPlaceOf(const std::string& value);
    std::string OddNumber();
};

/// Calls `round` `usual` times, times KLONDIKE_FUZZ, or until the test has failed.
void Fuzz(int usual, const std::function<void()>& round);

}  // namespace test
