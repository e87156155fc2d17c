/*
 * Fetches a file over HTTP in a routine and puts the body of the answer at a given path. CopyBBDD
 * starts Copy, which waits for the answer, lets Store write it or report why not, and then runs
 * the callback.
 */
#include "game/foundation/ScriptableBBDD/DBReaderAndroidLoader.h"

#include "game/foundation/core/Trace.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace game {
namespace {

/// Game seconds after which a failed download is put down to a time-out.
constexpr double kPatience = 5;

void ReportFailure(std::string_view reason) {
    Trace::LogWarningFormat("DBReader: Cannot Copy new BBDD... => {0}", reason);
}

void Store(const platform::HttpResponse& response, const std::filesystem::path& file, bool late) {
    if (!response.Ok() || response.Body.empty())
        return ReportFailure(late ? "No Download Data (TimeOut)" : "No Download Data");
    try {
        platform::ReplaceFile(file, response.Body);
    } catch (const std::system_error& failure) {
        ReportFailure(failure.what());
    }
}

Routine Copy(std::string url, std::filesystem::path file, Action callback) {
    Trace::LogFormat(
        "DBReader: (Android) No old BBDD found, copying new one to persistent data. From: {0} => {1}", url,
        file.string());
    const double started = Time::Now();
    // Owned jointly with the HTTP callback, so an answer that comes after the routine has been
    // stopped still has somewhere to go.
    const auto response = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::Get<platform::Http>().Get({.Url = url}, [response](const auto& answer) { *response = answer; });
    co_await Until([&] { return response->has_value(); });
    // The time taken only chooses the wording of a failure. A good answer after 8 seconds is late
    // but is stored all the same.
    Store(**response, file, Time::Now() - started > kPatience);
    Call(callback);
}

}  // namespace

void DBReaderAndroidLoader::CopyBBDD(std::string url_path, std::filesystem::path dest_path, Action callback) {
    StopAllRoutines();
    StartRoutine(Copy(std::move(url_path), std::move(dest_path), std::move(callback)));
}

}  // namespace game
