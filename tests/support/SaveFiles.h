#pragma once

#include <gtest/gtest.h>

#include "game/foundation/core/Data.h"
#include "game/foundation/core/Rijndael.h"
#include "game/foundation/core/SaveFileSettings.h"
#include "game/foundation/core/SaveWriter.h"
#include "platform/Files.h"

// Looks into, and tampers with, the files of the data folder.
namespace test {

inline std::string Encrypted(const std::string& text) {
    return game::Rijndael::Encrypt(text, game::SaveFileSettings::Current().PassPhrase).value();
}

/// Once the writer has written what it was handed.
inline std::optional<std::string> SavedBytes(const std::string& fileName) {
    game::SaveWriter::Wait(std::chrono::seconds(10));
    return engine::ReadFile(game::SaveFilePath(fileName));
}

inline std::string SavedText(const std::string& fileName) {
    return game::Rijndael::Decrypt(SavedBytes(fileName).value(),
                                   game::SaveFileSettings::Current().PassPhrase);
}

inline void WriteBytes(const std::string& fileName, const std::string& bytes) {
    platform::ReplaceFile(game::SaveFilePath(fileName), bytes);
}

/// Writes both the file and its twin.
inline void WriteSave(const std::string& fileName, const std::string& json) {
    WriteBytes(fileName, Encrypted(json));
    WriteBytes(game::TwinFileName(fileName), Encrypted(json));
}

/// `text` with the first `from` replaced. Throws when there is none.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

/// The names of a JSON object's members in their order, with spaces between them.
inline std::string MemberNames(const engine::Json& object) {
    std::string names;
    for (const auto& [name, value] : object.Members()) names += (names.empty() ? "" : " ") + name;
    return names;
}

}  // namespace test
