/*
 * Drives the download manager against a loopback server and checks which sprites, files and events
 * come out. The fixture starts the image dictionary, takes its placeholder, and subscribes to the
 * manager's two events. A test then requests pictures, lets workers and frames run, and tells the
 * results apart by color. Until a picture is there, or when it fails, the placeholder is what the
 * manager hands out.
 */
#include "engine/resources/Resources.h"
#include "game/foundation/ImageDictionary/ImageDictionary.h"
#include "game/foundation/ImageDictionary/ImageDictionaryInitialize.h"
#include "game/online/services/DownloadImageManager.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/PluginTest.h"

namespace test {
namespace {

using namespace game;
using namespace testing;
namespace fs = std::filesystem;

// Alpha is in the top byte and blue in the lowest, so both colors are opaque.
constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

std::string Png(std::uint32_t color, int side = 8) {
    return Bitmap(side, side, color).EncodePng();
}

std::uint32_t ColorOf(const Sprite& sprite) {
    // Index 4 is row 1, column 1 of the 3 by 3 raster (1 * 3 + 1), the pixel farthest from the
    // edges, where neighbours in an atlas could blend in.
    return sprite.Rasterize(3, 3).Pixels[4];
}

class ImageDownloadTest : public PluginTest, protected Tracked {
protected:
    void SetUp() override {
        // The dictionary has to run before the placeholder is asked for. The assertion matters
        // because an empty placeholder could let later equality checks pass on an empty sprite.
        StartPlugin<ImageDictionaryInitialize>();
        Placeholder = ImageDictionary::GetImage("anonimo64");
        ASSERT_TRUE(Placeholder);
        DownloadImageManager::OnAtlasUpdated.Add(this, [this] { ++Packings; });
        DownloadImageManager::OnImageLoaded.Add(this,
                                                [this](const std::string& user) { Loaded.push_back(user); });
    }

    // The workers end first, and the frames after them give the manager time to take up the
    // results and pack.
    void FinishDownloads() {
        FinishWorkers();
        RunFrames(3);
    }

    static fs::path FileOf(const std::string& user) { return DownloadImageManager::GetPathImages() / user; }

    LoopbackServer Server;
    // Added while the fixture is constructed, so the component exists before SetUp runs. The scene
    // owns it; this is only a reference.
    DownloadImageManager& Images = Scenes::PersistentRoot().AddChild("Images").Add<DownloadImageManager>();
    Sprite Placeholder;
    int Packings = 0;
    std::vector<std::string> Loaded;
};

TEST_F(ImageDownloadTest, ABatchIsPackedOnceItsSlowestDownloadHasEnded) {
    EXPECT_EQ(Images.GetAtlasImageAsync("ann", Server.Serve("/ann", {Png(kRed)})), Placeholder);
    Images.GetAtlasImageAsync("bob", Server.Serve("/bob", {.Body = Png(kBlue, 20), .Stalls = true}));
    Images.LoadAtlasImages();
    RunFor(1);
    // The answer for ann can be in by now, so zero packings shows that the batch waits for bob,
    // whose reply is held until Release.
    EXPECT_EQ(Packings, 0);

    Server.Release();
    FinishDownloads();
    EXPECT_EQ(Packings, 1);
    EXPECT_EQ(ColorOf(Images.GetImage("ann")), kRed);
    EXPECT_EQ(ColorOf(Images.GetImage("bob")), kBlue);
    EXPECT_EQ(Images.GetImage("bob").Size(), Vec2(20));
    // The file holds the bytes as they were served. Comparing with a second Png call relies on the
    // encoder giving equal output for equal input.
    EXPECT_EQ(ReadFile(FileOf("ann")), Png(kRed));
}

TEST_F(ImageDownloadTest, AKeptFileIsReadAndADamagedOneIsWarnedOf) {
    DownloadImageManager::SaveImage(FileOf("ann"), Png(kRed));
    DownloadImageManager::SaveImage(FileOf("bob"), "damaged");
    // Capturing starts after both files are saved, so the two expected lines come from reading the
    // damaged one.
    const LogCapture log;
    Images.GetImageAsync("bob", Server.Url("/bob"));
    EXPECT_THAT(log.Lines, ElementsAre(StartsWith("Failed To Load Data from: \\"), StartsWith("Error: ")));
    EXPECT_EQ(Images.GetAtlasImageAsync("ann", Server.Url("/ann")), Placeholder);
    RunFrames(2);
    EXPECT_EQ(ColorOf(Images.GetImage("ann")), kRed);
    EXPECT_THAT(Loaded, IsEmpty());
    // Neither file leads to a request, not even the damaged one.
    EXPECT_THAT(Desktop.Http.RequestedUrls, IsEmpty());
}

TEST_F(ImageDownloadTest, AFailureKeepsNothingAndTheBatchStillEnds) {
    // Five ways to fail: an error status with a good picture, a page instead of a picture, a PNG
    // cut to 40 bytes, an address that is not HTTP, and no address.
    const std::string urls[] = {Server.Serve("/error", {Png(kRed), 500}), Server.Serve("/page", {"<html>"}),
                                Server.Serve("/cut", {Png(kRed).substr(0, 40)}), "file:///etc/hostname", ""};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        Packings = 0;
        Images.GetAtlasImageAsync("ann", url);
        Images.GetImageAsync("ann", url);
        FinishDownloads();
        // Both calls ask for the same user, yet one packing is expected, so a failed batch still
        // announces its end.
        EXPECT_EQ(Packings, 1);
        EXPECT_THAT(Loaded, IsEmpty());
        EXPECT_EQ(Images.GetImage("ann"), Placeholder);
        EXPECT_FALSE(fs::exists(FileOf("ann")));
    }
}

TEST_F(ImageDownloadTest, AStalledServerEndsAsAFailure) {
    // Passes requests on with a hundredth of their timeout, so the stall ends quickly. The request
    // is taken by value, so only the forwarded copy changes. Real must outlive this wrapper.
    struct Impatient : platform::Http {
        platform::Http& Real;
        explicit Impatient(platform::Http& real) : Real(real) {}
        void Get(platform::HttpRequest request,
                 std::function<void(const platform::HttpResponse&)> done) override {
            request.Timeout /= 100;
            Real.Get(request, done);
        }
    };
    platform::Provide<platform::Http>(std::make_shared<Impatient>(Desktop.Http));
    Images.GetAtlasImageAsync("ann", Server.Serve("/ann", {.Body = Png(kRed), .Stalls = true}));
    // The server is not released here, so only the timeout can end the download.
    FinishDownloads();
    EXPECT_EQ(Packings, 1);
    EXPECT_EQ(Images.GetImage("ann"), Placeholder);
}

TEST_F(ImageDownloadTest, AnIdThatIsNoFileNameIsRefused) {
    const std::string url = Server.Serve("/ann", {Png(kRed)});
    // The last id needs its explicit length, since a plain literal would end at the null character
    // and become the valid name "a". The address itself works, so a refusal can only be due to the
    // id.
    const std::string users[] = {"", ".", "..", "../profile", "/tmp/ann", "a\\b", {"a\0b", 3}};
    for (const std::string& user : users) {
        EXPECT_EQ(Images.GetAtlasImageAsync(user, url), Placeholder);
        Images.GetImageAsync(user, url);
    }
    EXPECT_THAT(Desktop.Http.RequestedUrls, IsEmpty());
}

TEST_F(ImageDownloadTest, PackingAgainLeavesEarlierSpritesAsTheyWere) {
    Images.GetImageAsync("ann", Server.Serve("/ann", {Png(kRed)}));
    FinishDownloads();
    const Sprite early = Images.GetImage("ann");
    Images.GetImageAsync("bob", Server.Serve("/bob", {Png(kBlue, 100)}));
    FinishDownloads();
    // No frames run after this call, yet the third event is expected at once and the request count
    // stays at 1, so the picture is not fetched again.
    Images.GetImageAsync("ann", Server.Url("/ann"));
    EXPECT_THAT(Loaded, ElementsAre("ann", "bob", "ann"));
    EXPECT_EQ(Server.Requests("/ann"), 1);
    EXPECT_EQ(ColorOf(early), kRed);
    EXPECT_EQ(ColorOf(Images.GetImage("ann")), kRed);
}

TEST_F(ImageDownloadTest, ADownloadThatIsNotKeptCallsBackUnlessTheRequestFails) {
    std::vector<bool> answers;
    for (const std::string& url : {std::string(), Server.Url("/missing"), Server.Serve("/ann", {Png(kRed)}),
                                   Server.Serve("/page", {"<html>"})}) {
        // The callback writes to a local vector, so each download is finished before the next
        // begins, which also fixes the order of the answers. Four addresses give three: one of the
        // first two stays silent, the picture gives true and the page false.
        Images.GetImageWithoutSave(url, [&](const Sprite& sprite) { answers.push_back(bool(sprite)); });
        FinishDownloads();
    }
    EXPECT_THAT(answers, ElementsAre(false, true, false));
    EXPECT_FALSE(fs::exists(DownloadImageManager::GetPathImages()));
}

TEST(TexturePackerTest, PicturesShrinkToFitAndANewPackerForgetsThem) {
    // Two pictures 60 wide need 120 side by side, more than the 64 available, so both have to
    // shrink. The second "red" is blue on purpose: the first picture under a name is kept.
    TexturePacker packer(64, 64);
    packer.AddTexture("red", Bitmap(60, 60, kRed));
    packer.AddTexture("blue", Bitmap(60, 60, kBlue));
    packer.AddTexture("red", Bitmap(60, 60, kBlue));
    packer.PackTextures(1, 64);
    EXPECT_EQ(packer.GetAtlasSize(), Vec2(64));
    EXPECT_EQ(ColorOf(packer.GetImage("red")), kRed);
    EXPECT_EQ(ColorOf(packer.GetImage("blue")), kBlue);

    // Constructing another packer is the whole step: it empties what the first one could still
    // look up.
    const TexturePacker second(64, 64);
    EXPECT_FALSE(packer.GetImage("red"));
}

}  // namespace
}  // namespace test
