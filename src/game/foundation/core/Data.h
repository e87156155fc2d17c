#pragma once

#include <filesystem>

#include "game/Prelude.h"
#include "game/foundation/core/DateTime.h"

namespace game {

/// The file of that name in the device's data folder.
std::filesystem::path SaveFilePath(const std::string& fileName);
/// The name of the copy that a save writes first.
std::string TwinFileName(const std::string& fileName);

/// The part of `Data<T>` that does not depend on the record's class. Main thread only.
class DataBase {
public:
    /// When the record was last saved. Stored as "Save_Time_Binary".
    DateTime Save_Time;
    /// False makes `Save` do nothing.
    bool Saveable = true;
    /// False for a record that was never saved.
    bool FirstSave = false;
    /// Files that the load which made this record set aside, unread or unfit, as "<name>.unreadable". Not
    /// saved.
    std::vector<std::filesystem::path> SetAsideFiles;

    virtual ~DataBase() = default;

    /// The file's name in the data folder.
    virtual std::string SAVE_FILE() const = 0;

    /// Writes the twin and then the main file, each replaced whole, so that one good copy exists at every
    /// moment, on this thread: an older write of the file that waits in `SaveWriter` is dropped, and one
    /// under way is waited for. A failure is logged and leaves the last save in place. Answers whether this
    /// one is on disk.
    bool Save();
    /// The same, but only when the record has changed since its last save or that save failed, and with the
    /// writing left to `SaveWriter`: the record is encoded now, and on disk a few milliseconds later unless
    /// the process dies first. Answers whether a write was handed over.
    bool SaveInBackground();

    /// A record's own field list begins by calling this one.
    void Fields(Archive& ar);

protected:
    /// Makes a record from JSON text. Throws when the text does not fit.
    using Parser = std::shared_ptr<DataBase> (*)(std::string_view json);

    explicit DataBase(bool saveable) : Saveable(saveable) {}
    DataBase(const DataBase& other) : Saveable(other.Saveable), FirstSave(other.FirstSave) {}
    DataBase& operator=(const DataBase&) = delete;

    virtual std::string Serialize() const = 0;
    /// False for a record that was read whole but cannot be used. The load then takes the other file. Every
    /// save writes its time and marks its record as saved, so a text with neither, such as "{}", was not
    /// written by one.
    virtual bool IsFit() const { return FirstSave || Save_Time != DateTime(); }
    std::shared_ptr<DataBase> ReadNewest(Parser parse);
    static std::shared_ptr<DataBase> ReadQuietly(const std::filesystem::path& file, Parser parse);
    static std::shared_ptr<DataBase> ReadReporting(const std::filesystem::path& file, Parser parse);

private:
    /// Stamps the time of this save, and answers the text to write.
    std::string Stamp();
    /// The same for a record that was encoded as `json` just now, without encoding it again.
    std::string Restamp(std::string json);

    bool saveLock_ = false;
    bool loadLock_ = false;
    /// What the last save wrote, or was to write.
    std::string lastJson_;
};

/// Base of a record `T` that is kept on the device as encrypted JSON. `T` has a default constructor and a
/// `Fields`, and lives in a `shared_ptr`:
///
///     auto record = std::make_shared<T>()->Load();
///     if (!record->FirstSave) record->Save();
template <class T>
class Data : public DataBase, public std::enable_shared_from_this<T> {
public:
    explicit Data(bool saveable = true) : DataBase(saveable) {}

    /// The newer of the records in the main file and its twin that can be read and used, or this very one
    /// when there is none. A file that cannot be used is set aside as "<name>.unreadable", out of the next
    /// save's way, and named in the result's `SetAsideFiles`.
    [[nodiscard]] std::shared_ptr<T> Load() {
        const auto loaded = Cast(ReadNewest(Parse));
        return loaded ? loaded : this->shared_from_this();
    }

    /// The record in one file; null on any failure.
    static std::shared_ptr<T> LoadFrom(const std::filesystem::path& filename) {
        return Cast(ReadQuietly(filename, Parse));
    }
    /// The same, but a file that cannot be decrypted is reported as an error.
    static std::shared_ptr<T> LoadFrom_old(const std::filesystem::path& filename) {
        return Cast(ReadReporting(filename, Parse));
    }

    /// False unless both can be read.
    static bool CheckTempIsNewer(const std::filesystem::path& filename,
                                 const std::filesystem::path& filename_temp) {
        const auto main = LoadFrom(filename);
        const auto twin = LoadFrom(filename_temp);
        return main && twin && twin->Save_Time > main->Save_Time;
    }

private:
    std::string Serialize() const override { return ToJson(static_cast<const T&>(*this)); }

    static std::shared_ptr<DataBase> Parse(std::string_view json) {
        auto record = std::make_shared<T>();
        Archive::Read(std::string(json), *record);
        return record;
    }
    static std::shared_ptr<T> Cast(const std::shared_ptr<DataBase>& record) {
        return std::static_pointer_cast<T>(record);
    }
};

}  // namespace game
