#pragma once

#include <filesystem>

#include "game/Prelude.h"

namespace game {

/// Copies a database file from an address to the device.
class DBReaderAndroidLoader : public Component {
public:
    /// Gives up the copy that is under way. A failure is reported and leaves the destination as it was;
    /// `callback` runs either way.
    void CopyBBDD(std::string url_path, std::filesystem::path dest_path, Action callback = {});
};

}  // namespace game
