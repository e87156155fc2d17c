#include "platform/desktop/JsonLinesFile.h"

#include <fstream>

namespace platform {

bool JsonLinesFile::Append(const engine::Json& entry) const {
    const std::string line = entry.Dump() + '\n';
    if (line.size() > maxBytes_) return false;

    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file_, failure);
    if (!failure && size + line.size() > maxBytes_) {
        std::filesystem::rename(file_, OlderPath(), failure);
        if (failure) return false;
    }
    return static_cast<bool>(std::ofstream(file_, std::ios::app) << line << std::flush);
}

std::vector<engine::Json> JsonLinesFile::ReadAll() const {
    std::vector<engine::Json> entries;
    for (const std::filesystem::path& path : {OlderPath(), file_}) {
        std::ifstream stream(path);
        for (std::string line; std::getline(stream, line);) {
            if (auto entry = engine::Json::TryParse(line)) entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

}  // namespace platform
