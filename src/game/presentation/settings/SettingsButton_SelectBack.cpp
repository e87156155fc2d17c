/*
 * Gives a row its top, middle or bottom shape by its place among the active siblings at even
 * positions; those at odd positions are the separators.
 */
#include "game/presentation/settings/SettingsButton_SelectBack.h"

namespace game {

void SettingsButton_SelectBack::Select() {
    std::vector<const Object*> rows;
    const auto& siblings = Owner().Parent()->Children();
    for (std::size_t index = 0; index < siblings.size(); index += 2) {
        if (siblings[index]->ActiveInHierarchy()) rows.push_back(siblings[index].get());
    }
    const bool first = !rows.empty() && rows.front() == &Owner();
    const bool last = !rows.empty() && rows.back() == &Owner();
    Top->SetActive(first);
    // A sole row is both first and last, and takes the top shape.
    Bottom->SetActive(last && !first);
    Middle->SetActive(!first && !last);
}

}  // namespace game
