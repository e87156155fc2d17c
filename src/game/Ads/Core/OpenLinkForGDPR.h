#pragma once

#include "game/foundation/Linker/Linker.h"

namespace game {

/// For a button that opens the cookies and terms page.
class OpenLinkForGDPR : public Component {
public:
    void OpenLink() {
        if (Linker_Template* linker = Linker::i()) linker->OPEN_COOKIES_LINK();
    }
};

}  // namespace game
