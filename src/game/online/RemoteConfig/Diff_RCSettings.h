/*
 * Holds six deal names, one for each pair of draw mode and difficulty, as read from the JSON text
 * of one remote key.
 */
#pragma once

#include "game/online/RemoteConfig/RemoteConfigModel.h"

namespace game::RemoteConfig {

/// The name of the deal for each draw mode and difficulty.
class Diff_RCSettings : public RemoteConfigModel {
public:
    static constexpr std::string_view RC_KEY = "DIFF_3";

    // All six are empty until a JSON text fills them, and so they are in the class defaults that
    // serve without a cached model.
    std::string DIFFSHUFFLE_DRAWONE_EASY;
    std::string DIFFSHUFFLE_DRAWONE_MEDIUM;
    std::string DIFFSHUFFLE_DRAWONE_HARD;
    std::string DIFFSHUFFLE_DRAWTHREE_EASY;
    std::string DIFFSHUFFLE_DRAWTHREE_MEDIUM;
    std::string DIFFSHUFFLE_DRAWTHREE_HARD;

    std::string_view key() const override { return RC_KEY; }

    void Fields(Archive& ar) {
        // A new name must join this list too, or it is not read.
        RECORD_FIELDS(ar, DIFFSHUFFLE_DRAWONE_EASY, DIFFSHUFFLE_DRAWONE_MEDIUM, DIFFSHUFFLE_DRAWONE_HARD,
                      DIFFSHUFFLE_DRAWTHREE_EASY, DIFFSHUFFLE_DRAWTHREE_MEDIUM, DIFFSHUFFLE_DRAWTHREE_HARD);
    }
};

}  // namespace game::RemoteConfig
