/*
 * Turns a user id into a sprite by looking first in the packed atlas, then in the images folder,
 * then on the network. Pictures asked for by `GetAtlasImageAsync` are collected and packed
 * together by one waiting routine, while `GetImageAsync` packs its picture as soon as it is there.
 * Both kinds of download go through `DownloadAndSave`, which decodes, saves and adds the picture,
 * so later requests can find the file. `GetImageWithoutSave` bypasses both the atlas and the
 * folder.
 */
#include "game/online/services/DownloadImageManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/foundation/ImageDictionary/ImageDictionary.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::HttpResponse;

constexpr const char* kPlaceholder = "anonimo64";
constexpr const char* kNoPicture = "The data is not a picture";

void WarnOfFile(const std::string& failure, const fs::path& path, const std::string& reason) {
    std::string place = path.string();
    std::ranges::replace(place, '/', '\\');
    Log::Warning(failure + place);
    Log::Warning("Error: " + reason);
}

std::optional<fs::path> FileOf(const std::string& userID) {
    // The length is given because the text holds a NUL, at which a string view made from a plain
    // literal would end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    if (userID.empty() || userID == "." || userID == ".." ||
        userID.find_first_of(kForbidden) != userID.npos) {
        Log::Warning("A user id that is no plain file name is refused");
        return std::nullopt;
    }
    return DownloadImageManager::GetPathImages() / userID;
}

/// Makes the file's folder on the way.
bool IsKept(const fs::path& file) {
    // With an error code these calls report failure without throwing; a file that cannot be
    // examined counts as missing and is downloaded.
    std::error_code failure;
    if (!fs::exists(file.parent_path(), failure)) {
        Log::Warning("Directory does not exist");
        fs::create_directories(file.parent_path(), failure);
    }
    if (fs::exists(file, failure)) return true;
    Log::Info("File does not exist. Try to download");
    return false;
}

/// Filled when the request has ended.
std::shared_ptr<const std::optional<HttpResponse>> Request(const std::string& url) {
    // Shared by the callback and the waiting routine, so the response has somewhere to go even if
    // the routine is gone before it arrives.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    platform::Get<platform::Http>().Get({url},
                                        [answer](const HttpResponse& response) { *answer = response; });
    return answer;
}

// The parameters are copies because the routine goes on after the caller's arguments may be gone.
Routine DownloadSprite(std::string url, std::function<void(Sprite)> callback) {
    const auto answer = Request(url);
    co_await Until([&] { return answer->has_value(); });
    const HttpResponse& response = **answer;
    if (!response.Ok()) co_return Log::Info(response.Error);
    try {
        Call(callback, DownloadImageManager::GetSpriteFromBytes(response.Body));
    } catch (const std::exception&) {
        Call(callback, Sprite());
    }
}

}  // namespace

Sprite DownloadImageManager::GetImage(const std::string& userID) const {
    const Sprite packed = texturePacker.GetImage(userID);
    return packed ? packed : ImageDictionary::GetImage(kPlaceholder);
}

Sprite DownloadImageManager::GetAtlasImageAsync(const std::string& userID, const std::string& photoURL) {
    if (Sprite packed = texturePacker.GetImage(userID)) return packed;
    if (const auto file = FileOf(userID)) LoadAtlasImage(userID, *file, photoURL);
    // Also returned for a picture just read from disk, since it is packed only later; listeners of
    // `OnAtlasUpdated` can then ask again.
    return ImageDictionary::GetImage(kPlaceholder);
}

void DownloadImageManager::LoadAtlasImage(const std::string& userID, const Path& path,
                                          const std::string& photoURL) {
    if (IsKept(path)) {
        AddFromFile(userID, path);
    } else {
        DownloadAtlasImage(userID, photoURL, path);
    }
    batchPending_ = true;
    // Each request starts the wait afresh, so three requests in one frame lead to one packing and
    // not three.
    RestartRoutine(waitCoroutine, PackAfterDownloads());
}

void DownloadImageManager::LoadAtlasImages() {
    if (std::exchange(batchPending_, false) && !waitCoroutine.Running()) PackAndAnnounce();
}

Routine DownloadImageManager::PackAfterDownloads() {
    co_await Until([this] {
        // A failed download ends its routine as well, so it cannot hold up the batch.
        std::erase_if(coroutines, [](const CoroutineWrapper& each) { return !each.Coroutine.Running(); });
        return coroutines.empty();
    });
    // If all the pictures were on disk the list is empty at once; this frame still lets further
    // requests join before the packing.
    co_await NextFrame();
    batchPending_ = false;
    PackAndAnnounce();
}

void DownloadImageManager::PackAndAnnounce() {
    texturePacker.PackTextures(kPadding, kAtlasSize);
    OnAtlasUpdated.Raise();
}

void DownloadImageManager::GetImageAsync(const std::string& userID, const std::string& photoURL) {
    // Raised inside this call, so a listener has to be connected beforehand.
    if (texturePacker.GetImage(userID)) return OnImageLoaded.Raise(userID);
    const std::optional<Path> file = FileOf(userID);
    if (!file) return;
    if (!IsKept(*file)) return DownloadImage(userID, photoURL, *file);
    if (AddFromFile(userID, *file)) Notify(userID);
}

void DownloadImageManager::Notify(const std::string& userID) {
    // Packing comes first so that a listener asking `GetImage` gets the picture and not the
    // placeholder.
    texturePacker.PackTextures(kPadding, kAtlasSize);
    OnImageLoaded.Raise(userID);
}

void DownloadImageManager::GetImageWithoutSave(const std::string& photoURL,
                                               std::function<void(Sprite)> callbackCompleted) {
    if (photoURL.empty()) return Call(callbackCompleted, Sprite());
    StartRoutine(DownloadSprite(photoURL, std::move(callbackCompleted)));
}

void DownloadImageManager::DownloadImage(const std::string& userID, const std::string& url,
                                         const Path& pathToSaveImage) {
    StartRoutine(DownloadAndSave(userID, url, pathToSaveImage, [this, userID] { Notify(userID); }));
}

void DownloadImageManager::DownloadAtlasImage(const std::string& userID, const std::string& url,
                                              const Path& pathToSaveImage) {
    // The handle is kept for `PackAfterDownloads` to watch; the empty action leaves packing and
    // notice to that routine.
    coroutines.push_back({userID, StartRoutine(DownloadAndSave(userID, url, pathToSaveImage, {}))});
}

Routine DownloadImageManager::DownloadAndSave(std::string userID, std::string url, Path savePath,
                                              Action added) {
    const auto answer = Request(url);
    co_await Until([&] { return answer->has_value(); });
    const HttpResponse& response = **answer;
    if (!response.Ok()) co_return Log::Info("Error: " + response.Error);
    std::optional<Bitmap> texture = GetTexture2DFromBytes(response.Body);
    // Checked before saving, or a body such as an error page would be kept as the user's file and
    // found in place of a picture on later requests.
    if (!texture) co_return Log::Info(std::string("Error: ") + kNoPicture);

    // If saving fails, the picture is still added to the atlas for this run.
    SaveImage(savePath, response.Body);
    texturePacker.AddTexture(userID, std::move(*texture));
    Call(added);
}

bool DownloadImageManager::AddFromFile(const std::string& userID, const Path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    std::optional<Bitmap> texture = bytes ? GetTexture2DFromBytes(*bytes) : std::nullopt;
    if (!texture) {
        WarnOfFile("Failed To Load Data from: ", path, bytes ? kNoPicture : "The file cannot be read");
        return false;
    }
    texturePacker.AddTexture(userID, std::move(*texture));
    return true;
}

fs::path DownloadImageManager::GetPathImages() {
    return platform::Get<platform::Device>().DataFolder() / "images";
}

void DownloadImageManager::SaveImage(const Path& path, std::string_view imageBytes) {
    try {
        fs::create_directories(path.parent_path());
        platform::ReplaceFile(path, imageBytes);
    } catch (const std::system_error& failure) {
        WarnOfFile("Failed To Save Data to: ", path, failure.what());
    }
}

Sprite DownloadImageManager::GetSpriteFromBytes(std::string_view bytes) {
    std::optional<Bitmap> texture = GetTexture2DFromBytes(bytes);
    return texture ? GetSpriteFromTexture(std::move(*texture)) : Sprite();
}

}  // namespace game
