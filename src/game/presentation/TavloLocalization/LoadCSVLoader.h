#pragma once

#include "game/Prelude.h"
#include "game/presentation/TavloLocalization/TranslationTable.h"

namespace game {

struct LocalizationPrefs;

/// Runs the loads of a localization that starts on demand. Each calls back on a later frame.
class LoadCSVLoader : public Component {
public:
    /// Null when the record is missing.
    void LoadPrefs(std::string path, std::function<void(std::shared_ptr<LocalizationPrefs>)> callback);
    /// Gives the two tables merged; a missing one reads as empty.
    void LoadCSV(std::string path, std::string path_child, std::function<void(TranslationTable)> callback);
};

}  // namespace game
