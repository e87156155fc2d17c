/*
 * Saves records as encrypted JSON in two files, a twin and a main one, and loads the newer of
 * those that are usable. A save stamps the time, serializes, encrypts and then writes, either on
 * the spot or through SaveWriter's queue. A load decodes both files, moves unusable ones out of
 * the way and compares the save times. The record remembers its last text, which lets a background
 * save skip one that has not changed.
 */
#include "game/foundation/core/Data.h"

#include <fmt/format.h>

#include "game/foundation/core/Rijndael.h"
#include "game/foundation/core/SaveFileSettings.h"
#include "game/foundation/core/SaveHealth.h"
#include "game/foundation/core/SaveWriter.h"
#include "game/foundation/core/Trace.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Holds a flag set until the end of the scope.
class Lock {
public:
    // Sets the flag without looking at it, so callers test it first. Locks on one flag do not
    // nest: the inner one would clear it too early.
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

// `parse` is `auto` because DataBase::Parser is protected and cannot be named in a free function.
std::shared_ptr<DataBase> Decode(const std::optional<std::string>& bytes, auto parse,
                                 const std::string& logPrefix) {
    try {
        // Missing bytes give null without a log entry, while a failure to decrypt or parse is
        // logged and gives null too.
        return bytes ? parse(Decrypt(*bytes)) : nullptr;
    } catch (const std::exception& failure) {
        Trace::Log(logPrefix + failure.what());
        return nullptr;
    }
}

/// Never overwrites what was set aside before. Answers where the file went, if it did.
std::optional<fs::path> SetAside(const fs::path& file) {
    std::error_code failure;
    if (!fs::exists(file, failure)) return std::nullopt;
    fs::path target = file.string() + ".unreadable";
    // The first spare name has no number and the next one ends in 2. If "a.unreadable" and
    // "a.unreadable2" exist, file "a" becomes "a.unreadable3".
    for (int number = 2; fs::exists(target, failure); ++number)
        target = fmt::format("{}.unreadable{}", file.string(), number);
    fs::rename(file, target, failure);
    // When the rename fails the file is still in its old place, so no path is reported.
    return failure ? std::nullopt : std::optional(target);
}

void ReportOutcome(const std::string& fileName, std::error_code failure) {
    SaveHealth::Report(fileName, failure);
    if (failure) Trace::LogError("DATA: Save Failed!, reason: " + fileName + ": " + failure.message());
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

std::string DataBase::Stamp() {
    Save_Time = DateTime::Now();
    FirstSave = true;
    // Comes after the two assignments, so that the text holds the new time and the flag.
    return lastJson_ = Serialize();
}

std::string DataBase::Restamp(std::string json) {
    // The time comes first in every save, and is all that stamping changes once the record has been saved.
    constexpr std::string_view kTime = R"({"Save_Time_Binary":)";
    // Finds the comma that ends the time's number. In {"Save_Time_Binary":123,"Saveable":true}
    // just 123 is replaced.
    const auto end = json.find(',', kTime.size());
    // On a first save the flag in the text must change from false to true as well, so replacing
    // the time is not enough and the record is encoded anew.
    if (!FirstSave || !json.starts_with(kTime) || end == std::string::npos) return Stamp();
    Save_Time = DateTime::Now();
    return lastJson_ = json.replace(kTime.size(), end - kTime.size(), std::to_string(Save_Time.ToBinary()));
}

bool DataBase::Save() {
    // The lock turns away a save of this record that is started from within its own save.
    if (saveLock_ || !Saveable) return false;
    const Lock lock(saveLock_);
    const std::string fileName = SAVE_FILE();
    // Encryption is done before any file is touched, so a failure here leaves both files as they
    // were.
    const auto bytes = Encrypt(Stamp());
    if (!bytes) {
        Trace::LogError("DATA: Save Failed!, reason: The record could not be encrypted");
        return false;
    }
    std::error_code failure;
    SaveWriter::Exclusive(fileName, [&] {
        try {
            SaveWriter::WriteTwinThenMain(SaveFilePath(TwinFileName(fileName)), SaveFilePath(fileName),
                                          *bytes);
        } catch (const std::system_error& error) {
            // Carries the error out of the lambda as a code, to be reported once the exclusive
            // section is over.
            failure = error.code();
        }
    });
    ReportOutcome(fileName, failure);
    return !failure;
}

bool DataBase::SaveInBackground() {
    if (saveLock_ || !Saveable) return false;
    const Lock lock(saveLock_);
    const std::string fileName = SAVE_FILE();
    std::string json = Serialize();
    // The text still bears the time of the last save, so an unchanged record gives identical text;
    // stamping first would make each one look new. `lastJson_` is set before the write is known to
    // have succeeded, hence the question to SaveHealth, without which a failed write would pass
    // for a finished one.
    if (json == lastJson_ && !SaveHealth::Failing(fileName)) return false;
    const auto bytes = Encrypt(Restamp(std::move(json)));
    if (!bytes) {
        Trace::LogError("DATA: Save Failed!, reason: The record could not be encrypted");
        return false;
    }
    // The job holds its own bytes and the callback its own copy of the name, so neither needs the
    // record to outlive the write.
    SaveWriter::Post({.Name = fileName,
                      .Twin = SaveFilePath(TwinFileName(fileName)),
                      .Main = SaveFilePath(fileName),
                      .Bytes = *bytes,
                      .Done = [fileName](std::error_code failure) { ReportOutcome(fileName, failure); }});
    return true;
}

std::shared_ptr<DataBase> DataBase::ReadNewest(Parser parse) {
    // A load started from within this one gets null, which makes Load answer with the record it
    // was called on.
    if (loadLock_) return nullptr;
    const Lock lock(loadLock_);
    // Must precede the reads, or they could miss a save that is still queued.
    SaveWriter::Flush(SAVE_FILE());
    const fs::path mainFile = SaveFilePath(SAVE_FILE());
    const fs::path twinFile = SaveFilePath(TwinFileName(SAVE_FILE()));
    const auto mainBytes = ReadFile(mainFile);
    const auto twinBytes = ReadFile(twinFile);
    auto main = Decode(mainBytes, parse, "Carga Fallado: ");
    // Equal bytes are decoded once and share one record. This also covers two missing files, where
    // both stay null.
    auto twin = twinBytes == mainBytes ? main : Decode(twinBytes, parse, "Carga de TEMP Fallado: ");
    // Without its settings the cipher reads nothing, but neither can a save overwrite anything.
    if (!CipherWorks()) return nullptr;

    std::vector<fs::path> setAside;
    const auto keepOrSetAside = [&](std::shared_ptr<DataBase>& record, const fs::path& file) {
        // A missing file has no record either, but SetAside finds nothing to move and so adds no
        // path.
        if (record && record->IsFit()) return;
        record = nullptr;
        if (const auto target = SetAside(file)) setAside.push_back(*target);
    };
    keepOrSetAside(main, mainFile);
    keepOrSetAside(twin, twinFile);
    // The twin is written first, so a save cut short between the files leaves it newer: main at
    // 10:00 and twin at 10:05 gives the twin. Equal times give the main record.
    auto newest = main && twin ? (main->Save_Time >= twin->Save_Time ? main : twin) : (main ? main : twin);
    (newest ? *newest : *this).SetAsideFiles = std::move(setAside);
    return newest;
}

std::shared_ptr<DataBase> DataBase::ReadQuietly(const fs::path& file, Parser parse) {
    // A failure is still logged, without a prefix, and the file stays where it is.
    return Decode(ReadFile(file), parse, "");
}

std::shared_ptr<DataBase> DataBase::ReadReporting(const fs::path& file, Parser parse) {
    try {
        // A missing file is passed on as empty bytes and takes the same path as one that was read.
        return parse(Decrypt(ReadFile(file).value_or("")));
    } catch (const JsonError& failure) {
        Trace::Log(std::string("FailedFailed: CastFromJson: ") + failure.what());
    } catch (const std::runtime_error& failure) {
        Trace::LogError(fmt::format("LoadFailed: Decrypting: {} @ -> {}", failure.what(), file.string()));
    }
    return nullptr;
}

}  // namespace game
