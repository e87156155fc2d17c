#pragma once

#include <filesystem>
#include <string>

#include "platform/Services.h"

namespace platform {

struct ShareRequest {
    std::string Subject;
    std::string Title;
    std::string Text;
    /// The attachment; empty for none.
    std::filesystem::path File;
};

/// The phone's sheet for passing something on to other apps.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// The game loses the focus while the sheet is up, and never learns what the player did with it.
    virtual void Open(const ShareRequest& request) = 0;
};

}  // namespace platform
