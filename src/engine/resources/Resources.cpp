/*
 * Finds settings and texts below a root folder and keeps loaded records by name for the whole
 * process, so that callers share one instance. `LoadRecord` looks in that map, then reads the file
 * and stores the outcome. Texts are read anew on each request unless an override is set.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// `type` tells what `record` points to; an empty `record` marks a failed load.
struct Loaded {
    std::type_index type;
    std::shared_ptr<void> record;
};

std::filesystem::path root = "assets";
std::map<std::string, Loaded> records;
// An entry without a value makes the text count as absent, even if its file exists.
std::map<std::string, std::optional<std::string>> textOverrides;

}  // namespace

const std::filesystem::path& Resources::Root() {
    return root;
}

// Records already loaded stay as they are.
void Resources::SetRoot(std::filesystem::path folder) {
    root = std::move(folder);
}

std::shared_ptr<void> Resources::LoadRecord(const std::string& name, std::type_index type, Reader read) {
    if (const auto known = records.find(name); known != records.end()) {
        // A request under another type gets null, as the untyped pointer must not be cast to it.
        return known->second.type == type ? known->second.record : nullptr;
    }
    const std::filesystem::path file = root / "settings" / (name + ".json");
    std::shared_ptr<void> record;
    if (auto text = ReadFile(file)) {
        try {
            record = read(std::move(*text));
        } catch (const JsonError& failure) {
            Log::Error(file.string() + ": " + failure.what());
        }
    }
    // Failures are stored too, so a broken file is read and logged once.
    Store(name, type, record);
    return record;
}

void Resources::Store(const std::string& name, std::type_index type, std::shared_ptr<void> record) {
    records.insert_or_assign(name, Loaded{type, std::move(record)});
}

bool Resources::IsLoaded(const std::string& name) {
    const auto known = records.find(name);
    return known != records.end() && known->second.record;
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(root / "settings" / folder, missing)) {
        if (entry.path().extension() == ".json") names.push_back(folder + "/" + entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    if (const auto found = textOverrides.find(name); found != textOverrides.end()) return found->second;
    const auto table = ReadFile(root / "text" / (name + ".csv"));
    return table ? table : ReadFile(root / "text" / (name + ".txt"));
}

void Resources::OverrideText(const std::string& name, std::optional<std::string> text) {
    textOverrides[name] = std::move(text);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(file, unreadable)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    // An empty file gives an empty text, not `nullopt`.
    return std::move(bytes).str();
}

}  // namespace engine
