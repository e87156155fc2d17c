#pragma once

#include "engine/render/ParticleSystem.h"
#include "screens/Theme.h"

namespace screens {

/// In world units.
inline constexpr Vec2 kCardSize{1, 1.4f};

/// Makes `root` the view of one card.
void BuildCardView(Object& root);

/// The pulsing gold rim of a hint, on an inactive child of `parent` that lies just in front of it.
ParticleSystem& AddShine(Object& parent);

}  // namespace screens
