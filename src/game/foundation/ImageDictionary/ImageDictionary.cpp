/*
 * Serves lookups by key from one shared record, which the plug-in sets or the first lookup loads
 * at once.
 */
#include "game/foundation/ImageDictionary/ImageDictionary.h"

#include "engine/resources/Resources.h"
#include "game/foundation/core/Trace.h"

namespace game {
namespace {

constexpr Color kBlack{0, 0, 0, 1};

std::shared_ptr<const ImageDictionary> inUse;

}  // namespace

std::shared_ptr<const ImageDictionary> ImageDictionary::instance() {
    // A failed load leaves the pointer null, so the next call tries again.
    if (!inUse) inUse = Resources::Load<ImageDictionary>(kResourceName);
    return inUse;
}

void ImageDictionary::SetSingletonInstanceTo(std::shared_ptr<const ImageDictionary> newInstance) {
    // Null is accepted too, and makes the next `instance()` load the record itself.
    inUse = std::move(newInstance);
}

Sprite ImageDictionary::GetImage(const std::string& key) {
    return instance() ? instance()->ImagesDictionary.ValueOr(key) : Sprite();
}

Color ImageDictionary::GetColor(const std::string& key) {
    if (!instance() || !instance()->ColorsDictionary) return kBlack;
    if (const Color* color = instance()->ColorsDictionary->Find(key)) return *color;
    Trace::LogError("ImageDictionary: Color " + key + " not present on dictionary");
    return kBlack;
}

}  // namespace game
