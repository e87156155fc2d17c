/*
 * Sets the shared dictionary before it reports done, so a plug-in that depends on this one starts
 * after the load has ended.
 */
#include "game/foundation/ImageDictionary/ImageDictionaryInitialize.h"

#include "game/foundation/ImageDictionary/ImageDictionary.h"

namespace game {

void ImageDictionaryInitialize::Initialize(const ZorvanInitParameters& parameters) {
    parameters.SettingsLoader.Load<ImageDictionary>(ImageDictionary::kResourceName, [=](auto record) {
        ImageDictionary::SetSingletonInstanceTo(record);
        Call(parameters.Callback);
    });
}

}  // namespace game
