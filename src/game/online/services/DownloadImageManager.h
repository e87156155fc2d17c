#pragma once

#include <filesystem>

#include "game/foundation/core/CoroutineWrapper.h"
#include "game/foundation/core/Singleton.h"
#include "game/online/services/TexturePacker.h"

namespace game {

/// Fetches users' pictures, keeps each as a file so that it is downloaded only once, and serves them from
/// one atlas. A user id names its file, so one that is no plain file name is refused.
class DownloadImageManager : public Singleton<DownloadImageManager> {
public:
    using Path = std::filesystem::path;

    /// A batch has been packed, whether or not its downloads succeeded.
    static inline Signal<> OnAtlasUpdated;
    /// With the user whose picture `GetImageAsync` has made ready. A failure raises nothing.
    static inline Signal<const std::string&> OnImageLoaded;

    /// The placeholder until the user's picture is packed.
    Sprite GetImage(const std::string& userID) const;
    /// The same, and a missing picture joins the batch, which is packed once all its downloads have ended.
    Sprite GetAtlasImageAsync(const std::string& userID, const std::string& photoURL);
    /// Packs the batch now, unless it is already waiting to be packed.
    void LoadAtlasImages();
    /// Loads and packs one picture by itself.
    void GetImageAsync(const std::string& userID, const std::string& photoURL);
    /// Calls back with an empty sprite for an empty address or a body that is no picture, and not at all when
    /// the request fails.
    void GetImageWithoutSave(const std::string& photoURL, std::function<void(Sprite)> callbackCompleted);

    // The two kinds of download, whatever is kept already.

    void DownloadImage(const std::string& userID, const std::string& url, const Path& pathToSaveImage);
    void DownloadAtlasImage(const std::string& userID, const std::string& url, const Path& pathToSaveImage);

    static Path GetPathImages();
    /// A failure is only logged.
    static void SaveImage(const Path& path, std::string_view imageBytes);
    /// Both are empty for bytes that are no PNG or JPEG.
    static std::optional<Bitmap> GetTexture2DFromBytes(std::string_view bytes) {
        return Bitmap::Decode(bytes);
    }
    static Sprite GetSpriteFromBytes(std::string_view bytes);
    static Sprite GetSpriteFromTexture(Bitmap texture) { return Sprite::FromBitmap(std::move(texture)); }

private:
    static constexpr int kAtlasSize = 2048;
    static constexpr int kPadding = 1;

    void LoadAtlasImage(const std::string& userID, const Path& path, const std::string& photoURL);
    bool AddFromFile(const std::string& userID, const Path& path);
    /// Calls `added` only when the picture has arrived.
    Routine DownloadAndSave(std::string userID, std::string url, Path savePath, Action added);
    Routine PackAfterDownloads();
    void PackAndAnnounce();
    void Notify(const std::string& userID);

    TexturePacker texturePacker{kAtlasSize, kAtlasSize};
    RoutineHandle waitCoroutine;
    /// The batch's downloads, by user id.
    std::vector<CoroutineWrapper> coroutines;
    bool batchPending_ = false;
};

}  // namespace game
