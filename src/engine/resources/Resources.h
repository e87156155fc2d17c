#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/resources/Archive.h"

namespace engine {

/// An asynchronous load. It ends on a later frame.
template <class T>
struct ResourceRequest {
    bool Done = false;
    /// Null when the record is missing.
    std::shared_ptr<T> Record;
};

/// What the game ships, by resource name. Main thread only.
class Resources {
public:
    /// The assets folder.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path folder);

    /// The record `settings/<name>.json`: the same object every time. Null when it is missing, was first
    /// loaded as another class, or is malformed; the last is logged with the place of the error.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(LoadRecord(name, typeid(T), [](std::string text) {
            auto record = std::make_shared<T>();
            Archive::Read(std::move(text), *record);
            return std::shared_ptr<void>(record);
        }));
    }

    /// The same record, a frame later: `co_await Until([&] { return request->Done; })`.
    template <class T>
    static std::shared_ptr<const ResourceRequest<T>> LoadAsync(std::string name) {
        auto request = std::make_shared<ResourceRequest<T>>();
        MainThread::Post([request, name = std::move(name)] { *request = {true, Load<T>(name)}; });
        return request;
    }

    /// Whether a record of any class is held under `name`.
    static bool IsLoaded(const std::string& name);

    /// The resource names of the records in a folder below `settings/`, sorted.
    static std::vector<std::string> List(const std::string& folder);

    /// The content of `text/<name>.csv` or `.txt`.
    static std::optional<std::string> LoadText(const std::string& name);

    /// Makes `name` load as `record` instead of what is shipped; null makes it missing.
    template <class T>
    static void Override(const std::string& name, std::shared_ptr<T> record) {
        Store(name, typeid(T), std::move(record));
    }
    static void OverrideText(const std::string& name, std::optional<std::string> text);

private:
    using Reader = std::shared_ptr<void> (*)(std::string text);
    static std::shared_ptr<void> LoadRecord(const std::string& name, std::type_index type, Reader read);
    static void Store(const std::string& name, std::type_index type, std::shared_ptr<void> record);
};

/// All the bytes of a file; empty when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
