#include "game/foundation/core/Data.h"

#include <fmt/format.h>

#include "game/foundation/core/Rijndael.h"
#include "game/foundation/core/SaveFileSettings.h"
#include "game/foundation/core/Trace.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Holds a flag set until the end of the scope.
class Lock {
public:
    explicit Lock(bool& flag) : flag_(flag) { flag_ = true; }
    Lock(const Lock&) = delete;
    ~Lock() { flag_ = false; }

private:
    bool& flag_;
};

std::optional<std::string> Encrypt(std::string_view json) {
    return Rijndael::Encrypt(json, SaveFileSettings::Current().PassPhrase);
}

std::string Decrypt(std::string_view bytes) {
    return Rijndael::Decrypt(bytes, SaveFileSettings::Current().PassPhrase);
}

bool CipherWorks() {
    return Encrypt("{}").has_value();
}

std::shared_ptr<DataBase> Decode(const std::optional<std::string>& bytes, auto parse,
                                 const std::string& logPrefix) {
    try {
        return bytes ? parse(Decrypt(*bytes)) : nullptr;
    } catch (const std::exception& failure) {
        Trace::Log(logPrefix + failure.what());
        return nullptr;
    }
}

/// Never overwrites what was set aside before.
void SetAside(const fs::path& file) {
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return;
    fs::path target = file.string() + ".unreadable";
    for (int number = 2; fs::exists(target, ignored); ++number)
        target = fmt::format("{}.unreadable{}", file.string(), number);
    fs::rename(file, target, ignored);
}

void WriteTwinThenMain(const std::string& fileName, std::string_view json) {
    const auto bytes = Encrypt(json);
    if (!bytes) throw std::runtime_error("The record could not be encrypted");
    platform::ReplaceFile(SaveFilePath(TwinFileName(fileName)), *bytes);
    try {
        platform::ReplaceFile(SaveFilePath(fileName), *bytes);
    } catch (const std::system_error&) {
        // The twin holds the save, and wins the next load as the newer one.
    }
}

}  // namespace

fs::path SaveFilePath(const std::string& fileName) {
    return platform::Get<platform::Device>().DataFolder() / fileName;
}

std::string TwinFileName(const std::string& fileName) {
    return "temp_" + fileName;
}

void DataBase::Fields(Archive& ar) {
    ar.Field("Save_Time_Binary", Save_Time);
    RECORD_FIELDS(ar, Saveable, FirstSave);
}

bool DataBase::Save() {
    if (saveLock_ || !Saveable) return false;
    const Lock lock(saveLock_);
    Save_Time = DateTime::Now();
    FirstSave = true;
    try {
        WriteTwinThenMain(SAVE_FILE(), Serialize());
        return true;
    } catch (const std::exception& failure) {
        Trace::LogError(std::string("DATA: Save Failed!, reason: ") + failure.what());
        return false;
    }
}

std::shared_ptr<DataBase> DataBase::ReadNewest(Parser parse) {
    if (loadLock_) return nullptr;
    const Lock lock(loadLock_);
    const fs::path mainFile = SaveFilePath(SAVE_FILE());
    const fs::path twinFile = SaveFilePath(TwinFileName(SAVE_FILE()));
    const auto mainBytes = ReadFile(mainFile);
    const auto twinBytes = ReadFile(twinFile);
    const auto main = Decode(mainBytes, parse, "Carga Fallado: ");
    const auto twin = twinBytes == mainBytes ? nullptr : Decode(twinBytes, parse, "Carga de TEMP Fallado: ");
    if (main && twin) return main->Save_Time >= twin->Save_Time ? main : twin;
    if (main || twin) return main ? main : twin;

    // Without its settings the cipher reads nothing, but neither can a save overwrite anything.
    if (CipherWorks()) {
        SetAside(mainFile);
        SetAside(twinFile);
    }
    return nullptr;
}

std::shared_ptr<DataBase> DataBase::ReadQuietly(const fs::path& file, Parser parse) {
    return Decode(ReadFile(file), parse, "");
}

std::shared_ptr<DataBase> DataBase::ReadReporting(const fs::path& file, Parser parse) {
    try {
        return parse(Decrypt(ReadFile(file).value_or("")));
    } catch (const JsonError& failure) {
        Trace::Log(std::string("FailedFailed: CastFromJson: ") + failure.what());
    } catch (const std::runtime_error& failure) {
        Trace::LogError(fmt::format("LoadFailed: Decrypting: {} @ -> {}", failure.what(), file.string()));
    }
    return nullptr;
}

}  // namespace game
