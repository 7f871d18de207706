/*
 * Runs the file-backed resources and the sound card against a temporary documents folder. Each
 * test writes real or damaged bytes there, asks for a size, a picture or a length, and then looks
 * at the folder and at the names gathered by one shared `MissingFiles`. A file that proves
 * unusable is deleted, so a later download under the same name starts afresh.
 */
#include "platform/sdl/file_resources.hpp"
#include "platform/sdl/sound_card.hpp"
#include "platform/sdl/system.hpp"
#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::ElementsAre;

class Files : public testing::Test {
protected:
    void download(int width, int height) {
        Bitmap bitmap(width, height);
        savePng(bitmap, documents.path() / stageArt.name);
    }

    const ImageFile stageArt{"art.png", Directory::Documents};
    std::vector<std::string> log;
    Console console{[this](const std::string& line) { log.push_back(line); }};
    MissingFiles missing{console};
    TempDir documents;
    // Built last because it takes the path of `documents` and reports to `missing`, which in turn
    // prints to `console`.
    FileResources resources{{programFolder(), programFolder() / "fonts", documents.path()}, missing};
};

TEST_F(Files, AMissingDocumentIsLoggedOnceAndFoundWhenItArrives) {
    EXPECT_FALSE(resources.imageSize(stageArt));
    EXPECT_FALSE(resources.imageSize(stageArt));
    EXPECT_THAT(log, ElementsAre("Could not load art.png"));
    download(300, 7);
    EXPECT_EQ(resources.imageSize(stageArt), (Size{300, 7}));
}

TEST_F(Files, ADamagedDocumentIsDeletedSoThatItIsFetchedAgain) {
    documents.write("art.png", "<html>Not found</html>");
    EXPECT_FALSE(resources.imageSize(stageArt));
    EXPECT_FALSE(documents.has("art.png"));

    download(300, 7);
    // Forty bytes keep the PNG header with its width and height, so this passes only if the size
    // check also looks at the end of the file.
    std::filesystem::resize_file(documents.path() / "art.png", 40);
    EXPECT_FALSE(resources.imageSize(stageArt));
    EXPECT_FALSE(documents.has("art.png"));

    // Damage between a sound start and a sound end shows only in decoding.
    download(300, 7);
    documents.write("art.png", documents.read("art.png").replace(40, 8, "damaged!"));
    EXPECT_TRUE(resources.imageSize(stageArt));
    EXPECT_FALSE(resources.decode(stageArt));
    resources.reject(stageArt);
    EXPECT_FALSE(documents.has("art.png"));

    download(20, 10);
    // The new size shows that nothing measured from the rejected 300 by 7 file is still in use.
    EXPECT_EQ(resources.imageSize(stageArt), (Size{20, 10}));
}

TEST_F(Files, AJpegsSizeIsFoundBehindItsOtherSegments) {
    using namespace std::string_view_literals;
    // The first segment carries ff c0 as plain data, so the reader must skip by segment length
    // instead of searching for a marker. Height comes before width: 0x0168 is 360 and 0x0280 is
    // 640. The `sv` suffix keeps the zero bytes.
    documents.write("a.jpg", "\xff\xd8\xff\xe0\x00\x04\xff\xc0\xff\xc2\x00\x11\x08\x01\x68\x02\x80\x03"
                             "\xff\xda\xff\xd9"sv);
    documents.write("cut.jpg", "\xff\xd8\xff\xe0\x00\x04\xff\xc0\xff\xc2\x00\x11\x08\x01"sv);
    EXPECT_EQ(resources.imageSize({"a.jpg", Directory::Documents}), (Size{640, 360}));
    EXPECT_FALSE(resources.imageSize({"cut.jpg", Directory::Documents}));
}

TEST_F(Files, CapitalsStandInTheMiddleOfTheMeasuredBoxInBothFonts) {
    for (const Font font : {Font::Bold, Font::Digital}) {
        const Bitmap text = resources.drawText("H\nHHH", font, 100, 0xffffffff);
        const Size measured = resources.textSize("H\nHHH", font, 100);
        EXPECT_NEAR(text.width(), measured.width, 2);
        EXPECT_EQ(text.height(), measured.height);
        // A row is blank when its largest pixel is 0. The start of row y + 1 serves as the end of
        // row y.
        const auto isBlank = [&](int y) { return *std::max_element(text.row(y), text.row(y + 1)) == 0; };
        int above = 0;
        int below = 0;
        for (int y = 0; y < 50; ++y) {
            above += isBlank(y) ? 1 : 0;
            below += isBlank(text.height() - 1 - y) ? 1 : 0;
        }
        EXPECT_NEAR(above, 25, 2);
        EXPECT_NEAR(below, 25, 2);
    }
}

TEST_F(Files, AMissingFontIsReportedAndStillMeasuresAndDraws) {
    FileResources bare({documents.path(), documents.path(), documents.path()}, missing);
    EXPECT_GT(bare.textSize("Spin", Font::Bold, 10).width, 0);
    EXPECT_NE(bare.drawText("Spin", Font::Bold, 32, 0xffffffff).row(19)[5], 0U);
    EXPECT_THAT(missing.names(), ElementsAre("RobotoCondensed-Bold.ttf"));
}

TEST_F(Files, ASoundHasItsLengthWithAndWithoutASoundCard) {
    // Ten frames of 1152 samples at 48 kHz and 128 kbit/s, behind a tag.
    std::string sound = std::string("ID3\x03\0\0\0\0\x01\0", 10) + std::string(128, 0);
    // At this rate a frame is 144 * 128000 / 48000 = 384 bytes: 4 of header and 380 of content.
    for (int frame = 0; frame < 10; ++frame) {
        sound += "\xff\xfb\x94\xc0" + std::string(380, '\0');
    }
    documents.write("assets/tone.mp3", sound);
    for (const char* driver : {"dummy", "absent"}) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        const auto output = openSoundCard(documents.path(), missing);
        // 10 * 1152 / 48000 s is 240 ms, and it must come out the same when no driver can be
        // opened.
        EXPECT_EQ(output->load("assets/tone.mp3"), Millis{240});
        output->play("assets/tone.mp3", 8, -1);
        EXPECT_FALSE(output->load("assets/none.mp3"));
    }
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_THAT(missing.names(), ElementsAre("assets/none.mp3"));
}

} // namespace
} // namespace vellmoor
