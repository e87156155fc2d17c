#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

/// Work on a record's list of entries that go by an `Alias`. Null entries are passed over.
namespace game::AliasList {

template <class Entry>
using List = std::vector<std::shared_ptr<Entry>>;

/// Strips the digits at the end.
inline std::string RemoveNumbers(const std::string& name) {
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

/// The first entry of that alias, or null.
template <class Entry>
std::shared_ptr<Entry> Find(const List<Entry>& entries, const std::string& alias) {
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry && entry->Alias == alias; });
    return found == entries.end() ? nullptr : *found;
}

/// In list order, without the entry at `except` when that index is above 0.
template <class Entry>
std::vector<std::string> Aliases(const List<Entry>& entries, int except = 0) {
    std::vector<std::string> aliases;
    for (int index = 0; index < std::ssize(entries); ++index) {
        if (entries[index] && (except <= 0 || index != except)) aliases.push_back(entries[index]->Alias);
    }
    return aliases;
}

/// Renames each "Default" that lacks the mark, then numbers the later bearers of every alias.
template <class Entry>
void RenameDoubles(List<Entry> entries, bool Entry::*isDefault) {
    std::erase(entries, nullptr);
    for (const auto& entry : entries) {
        if (entry->Alias == "Default" && !((*entry).*isDefault)) entry->Alias = "CannotBeDefault";
    }
    for (auto first = entries.begin(); first != entries.end(); ++first) {
        int doubles = 0;
        for (auto later = first + 1; later != entries.end(); ++later) {
            if ((*later)->Alias == (*first)->Alias) (*later)->Alias += std::to_string(++doubles);
        }
    }
}

/// `name`, followed by the number of other entries that differ from it only in their last digits, if any.
template <class Entry>
std::string NumberedName(const List<Entry>& entries, int index, const std::string& name) {
    const auto alike = std::ranges::count(Aliases(entries, index), RemoveNumbers(name), RemoveNumbers);
    return alike > 0 ? name + std::to_string(alike) : name;
}

}  // namespace game::AliasList
