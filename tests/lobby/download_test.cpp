/*
 * Runs the downloader against a local web server and checks what ends up in the documents folder
 * and in the log. A UtilityServer turns a list of images into requests, the Downloader transfers
 * them, and engine steps deliver the results, storing a file or logging an error. The tests cover
 * redirects, bad replies, time limits, repeated requests and interrupted runs. In all of them a
 * picture is either stored whole under the name asked for or not at all.
 */
#include "lobby/utility_server.hpp"
#include "platform/sdl/file_resources.hpp"
#include "platform/sdl/system.hpp"
#include "tests/platform/engine_test.hpp"
#include "tests/support/art_server.hpp"
#include "tests/support/temp_dir.hpp"

namespace vellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Delivery = ArtServer::Delivery;

// Holds one web server and one folder per test, while the downloader and the UtilityServer can be
// replaced midway to play a new launch or a new link.
class StageArtDownload : public EngineTest {
protected:
    void finish() {
        while (!downloader->isIdle()) {
            // Awaiting the transfers stores nothing by itself; the step that follows delivers a
            // result, so the loop needs both, in this order.
            downloader->awaitTransfers();
            step();
        }
    }

    void request(const std::string& link, const ServerImageList& list = {{"background1", "a.png"}}) {
        // A new UtilityServer takes the place of the former one, so each call can use another link
        // while the same downloader carries on.
        server.emplace(*downloader, link, console).downloadImages(list);
    }

    [[nodiscard]] std::vector<std::string> files() const {
        std::vector<std::string> names;
        // Directory order is unspecified, so the tests compare this list only while at most one
        // file is expected. Temporary files show up in it too.
        for (const auto& entry : std::filesystem::directory_iterator(documents.path())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    // Replacing the downloader stands for a fresh start of the app on the same folder. The default
    // size limit of 2 MiB is what the oversized reply in KeepsNothingOfABadResponse exceeds.
    void launch(TransferLimits limits = {.size = 2 << 20}) {
        downloader.emplace(engine.scheduler, documents.path(), isWholeImage, limits);
    }

    void SetUp() override { launch(); }

    const std::string picture = ArtServer::picture();
    ArtServer web;
    TempDir documents;
    // Members are destroyed in reverse order, so the UtilityServer goes before the downloader it
    // was given, and the downloader before its folder and the web server.
    std::optional<Downloader> downloader;
    std::optional<UtilityServer> server;
};

TEST_F(StageArtDownload, StoresTheFileLogsItsProgressAndThenCostsNothing) {
    request(web.link());
    finish();
    const std::string size = std::to_string(picture.size());
    EXPECT_THAT(takeEvents(), ElementsAre("Download starting, estimated size: " + size,
                                          "Download progress: " + size + " of estimated: " + size,
                                          "Download complete, total bytes transferred: " + size));
    EXPECT_THAT(files(), ElementsAre("a.png"));
    EXPECT_EQ(documents.read("a.png"), picture);
    // Once idle, the downloader no longer listens to the engine's steps.
    EXPECT_EQ(engine.scheduler.pending().listeners, 0);
}

TEST_F(StageArtDownload, FollowsARedirectToABodyOfUnknownSize) {
    // The file keeps the name that was asked for, a.png, although its content comes from b.png;
    // the redirect's own body must not be stored.
    web.answer("a.png", {.status = 302, .body = "moved", .location = web.link() + "/b.png"});
    web.answer("b.png", {.delivery = Delivery::Unsized});
    request(web.link());
    finish();
    EXPECT_EQ(events.front(), "Download starting, size unknown");
    EXPECT_THAT(events, Contains("Download progress: " + std::to_string(picture.size())));
    EXPECT_EQ(documents.read("a.png"), picture);
}

TEST_F(StageArtDownload, KeepsNothingOfABadResponse) {
    const TempDir elsewhere;
    // The target of the file redirect is a whole picture, so only the kind of link can be the
    // reason for refusing it.
    elsewhere.write("private.png", picture);
    const std::string photo = readFile(programFolder() / "assets/menupage/backgroundMenu.jpg");
    // Proves that the uncut photo passes, so half of it can fail only because of the cut.
    ASSERT_TRUE(isWholeImage(photo));
    // The unsized replies state no length, so the fault must be found in the data: losing six
    // bytes cuts into the twelve-byte IEND chunk that closes a PNG, and the padding takes the
    // reply past 2 MiB.
    const std::map<std::string, ArtServer::Reply> replies{
        {"a picture as the 404 page", {.status = 404}},
        {"partial content", {.status = 206}},
        {"a cut-off body", {.delivery = Delivery::CutOff}},
        {"garbage", {.body = "<html>Please log in</html>"}},
        {"nothing", {.body = ""}},
        {"half a PNG", {.body = picture.substr(0, picture.size() / 2)}},
        {"a PNG without its last bytes",
         {.body = picture.substr(0, picture.size() - 6), .delivery = Delivery::Unsized}},
        {"half a JPEG", {.body = photo.substr(0, photo.size() / 2)}},
        {"too much", {.body = picture + std::string(2 << 20, ' '), .delivery = Delivery::Unsized}},
        {"a redirect to itself", {.status = 302, .location = web.link() + "/a.png"}},
        {"a redirect to a file",
         {.status = 302, .location = "file://" + elsewhere.path().string() + "/private.png"}},
    };
    for (const auto& [what, reply] : replies) {
        SCOPED_TRACE(what);
        web.answer("a.png", reply);
        request(web.link());
        finish();
        // Only the last event is compared, because a transfer that fails midway may have logged
        // its start and progress first.
        EXPECT_EQ(takeEvents().back(), "Network error!");
        EXPECT_THAT(files(), IsEmpty());
    }
}

TEST_F(StageArtDownload, GivesUpOnAStalledServerByEitherLimit) {
    web.answer("a.png", {.delivery = Delivery::Held});
    // The first limits end the wait by the stall time. The second allow a stall of 300 seconds, so
    // that only the total time of one second can end it.
    for (const TransferLimits limits :
         {TransferLimits{.stall = 1s}, TransferLimits{.stall = 300s, .time = 1s}}) {
        launch(limits);
        request(web.link());
        finish();
        EXPECT_THAT(takeEvents(), ElementsAre("Network error!"));
        EXPECT_THAT(files(), IsEmpty());
    }
}

TEST_F(StageArtDownload, AsksAgainOnlyForWhatHasFailed) {
    const ServerImageList list{{"1", "a.png"}, {"2", "b.png"}, {"3", "c.png"}, {"4", "d.png"}};
    web.answer("c.png", {.status = 500});
    request(web.link(), list);
    // Asking again while the transfers are still under way must not double them: a.png is
    // requested once in the whole test.
    server->downloadImages(list);
    finish();
    EXPECT_EQ(server->checkImagesExistPercent(list), 0.75);
    EXPECT_FALSE(server->checkImagesExist(list));

    web.answer("c.png", {});
    server->downloadImages(list);
    finish();
    EXPECT_TRUE(server->checkImagesExist(list));
    EXPECT_EQ(web.requestsFor("a.png"), 1);
    // One request met the 500 and one followed it; the failed file is asked for again, the three
    // stored ones are not.
    EXPECT_EQ(web.requestsFor("c.png"), 2);
}

TEST_F(StageArtDownload, LeavesNoTemporaryFileAfterAQuitAKillOrAFailedWrite) {
    web.answer("a.png", {.delivery = Delivery::Held});
    request(web.link());
    downloader.reset();
    EXPECT_THAT(files(), IsEmpty());

    // A killed process cannot tidy up after itself, so the next launch has to remove the leftover
    // file.
    documents.write("download.tmp", "half a picture");
    launch();
    EXPECT_THAT(files(), IsEmpty());

    web.release();
    // A folder that already bears the picture's name makes the final write fail after a transfer
    // that went well.
    std::filesystem::create_directory(documents.path() / "a.png");
    request(web.link());
    finish();
    EXPECT_EQ(events.back(), "Network error!");
    EXPECT_THAT(files(), ElementsAre("a.png"));
    // A folder of that name does not count as the stored file.
    EXPECT_FALSE(downloader->has("a.png"));
}

TEST_F(StageArtDownload, LocalFilesArriveOneAStepInTheOrderAskedFor) {
    const TempDir source;
    // The padding makes the first file by far the largest, yet it must still arrive before the
    // others, and the missing b.png must take its own step to fail.
    source.write("a.png", picture + std::string(1 << 20, ' '));
    source.write("c.png", picture);
    request("file://" + source.path().string(), {{"1", "a.png"}, {"2", "b.png"}, {"3", "c.png"}});
    downloader->awaitTransfers();
    EXPECT_THAT(files(), IsEmpty());
    step();
    EXPECT_THAT(files(), ElementsAre("a.png"));
    step();
    EXPECT_EQ(events.back(), "Network error!");
    step();
    EXPECT_TRUE(downloader->has("c.png"));
}

} // namespace
} // namespace vellmoor
