#pragma once

#include <functional>
#include <vector>

#include "platform/ShareSheet.h"

namespace platform {

class OverlayStack;

/// Puts the text on the clipboard, and shows a notice that says so and names the attached file.
class DesktopShareSheet : public ShareSheet {
public:
    /// Gives the notice its words in the player's language; without it they are the keys of the text tables.
    static inline std::function<std::string(const std::string& key)> Translate;

    /// Everything that was shared, oldest first.
    std::vector<ShareRequest> Requests;
    /// The sheet does not open.
    bool Fail = false;

    DesktopShareSheet(OverlayStack& overlays, bool hasDisplay)
        : overlays_(overlays), hasDisplay_(hasDisplay) {}

    void Open(const ShareRequest& request) override;

private:
    OverlayStack& overlays_;
    bool hasDisplay_;
};

}  // namespace platform
