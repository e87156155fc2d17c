#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/render/RasterCache.h"

namespace engine {

/// What is found out about pictures by looking at their pixels, kept for as long as each picture lives, so
/// that a picture shown in frame after frame is looked at once.
template <class Found>
class RenditionMemo {
public:
    /// Keeps at least so many before it looks for those of pictures that have gone.
    explicit RenditionMemo(std::size_t least) : least_(least), kept_(least) {}

    /// What `find` finds in `image`'s pixels, found again only for a picture that is new.
    template <class Find>
    const Found& Of(const std::shared_ptr<Rendition>& image, Find&& find) {
        if (memo_.size() > 2 * kept_) {
            std::erase_if(memo_, [](const auto& each) { return each.second.first.expired(); });
            kept_ = std::max(memo_.size(), least_);
        }
        auto [kept, fresh] = memo_.try_emplace(image.get());
        if (fresh || kept->second.first.expired()) kept->second = {image, find(image->Pixels)};
        return kept->second.second;
    }

private:
    std::size_t least_, kept_;
    /// By address; an address that a new picture took over holds one that has gone.
    std::unordered_map<const Rendition*, std::pair<std::weak_ptr<Rendition>, Found>> memo_;
};

}  // namespace engine
