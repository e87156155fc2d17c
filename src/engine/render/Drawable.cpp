#include "engine/render/Drawable.h"

#include <vector>

namespace engine {
namespace {

/// Left to the end of the program, which may destroy drawables after any other static.
std::vector<Drawable*>& Registered() {
    static auto* const drawables = new std::vector<Drawable*>;
    return *drawables;
}

}  // namespace

Drawable::Drawable() : index_(Registered().size()) {
    Registered().push_back(this);
}

Drawable::~Drawable() {
    // The last takes its place.
    std::vector<Drawable*>& drawables = Registered();
    drawables[index_] = drawables.back();
    drawables[index_]->index_ = index_;
    drawables.pop_back();
}

std::span<const Drawable* const> Drawable::All() {
    return Registered();
}

}  // namespace engine
