/*
 * Gives the dictionary's loading an optional entry without dependencies, so by default plug-ins
 * waiting for "Requireds" do not wait for it.
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Loads the image dictionary.
class ImageDictionaryInitialize : public ZorvanInitializer {
public:
    static constexpr const char* Name = "ImageDictionary";

    ZorvanLinker Link() const override { return ZorvanLinker::Optional(Name, "Z_IDC"); }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
