// Sounds, vibrations and web pages: headless runs record each with its
// frame and perform none; a window run goes through the real device and the
// real window loop (SDL's dummy drivers, so no display is needed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include <SDL.h>

#include "app/Runner.h"
#include "core/Describe.h"
#include "core/Engine.h"
#include "device/MixerLibrary.h"
#include "device/SdlDevice.h"
#include "scene/Scenes.h"
#include "sprites/SpriteLibrary.h"
#include "support/RunApp.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace testing_support;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Asks the device for a vibration and a web page when it starts, and for a
// longer vibration in frame 4.
class DeviceCaller : public bs::Behaviour {
public:
    BS_TYPE()
    void onStart() override {
        bs::engine().vibrate(15);
        bs::engine().openUrl("https://example.com/privacy");
    }
    void onFrame() override {
        if (bs::engine().time().frame == 4) bs::engine().vibrate(55);
    }
};
const bs::TypeInfo& DeviceCaller::typeInfo() {
    static const bs::TypeInfo t = bs::describe<DeviceCaller>("DeviceCaller");
    return t;
}
}  // namespace

TEST(DeviceEvents, HeadlessRunRecordsVibrationsAndAddressesWithTheirFrames) {
    TempDir d;
    app::Options o;
    o.headless = true;
    o.assets = FIXTURES_DIR "/render";
    o.data = d.path / "data";
    o.scene = 2;
    o.frames = 6;
    o.dump = d.path / "dump.json";
    ASSERT_EQ(app::run(o, [](bs::Registry& r) { r.add<DeviceCaller>(); }), 0);
    const Json ev = Json::parse(readFile(d / "dump.json"))["events"];
    ASSERT_EQ(ev["vibrations"].size(), 2u) << ev.dump();
    EXPECT_EQ(ev["vibrations"][0]["frame"], 1);
    EXPECT_EQ(ev["vibrations"][0]["ms"], 15);
    EXPECT_EQ(ev["vibrations"][1]["frame"], 4);
    EXPECT_EQ(ev["vibrations"][1]["ms"], 55);
    ASSERT_EQ(ev["urls"].size(), 1u);
    EXPECT_EQ(ev["urls"][0]["frame"], 1);
    EXPECT_EQ(ev["urls"][0]["url"], "https://example.com/privacy");
}

TEST(DeviceEvents, ButtonPlaysASoundSourceAndTheDumpNamesClipObjectAndFrame) {
    TempDir d;
    { std::ofstream(d / "s.txt") << "5 click Ring\n20 click Ring\n"; }
    const AppResult r = runApp({"--headless", "--assets", std::string(FIXTURES_DIR) + "/render", "--data", d / "data",
                                "--scene", "1", "--frames", "30", "--script", d / "s.txt", "--dump", d / "dump.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(readFile(d / "dump.json"));
    const Json& s = j["events"]["sounds"];
    ASSERT_EQ(s.size(), 4u) << s.dump();
    // A click is a press in its frame and a release in the next, where the
    // button fires: first its own click, then what its action plays.
    EXPECT_EQ(s[0]["frame"], 6);
    EXPECT_EQ(s[0]["clip"], "click");
    EXPECT_EQ(s[0]["object"], "Canvas/Ring");
    EXPECT_EQ(s[1]["frame"], 6);
    EXPECT_EQ(s[1]["clip"], "ding");
    EXPECT_EQ(s[1]["object"], "Bell");
    EXPECT_EQ(s[3]["frame"], 21);
}

TEST(DeviceEvents, WindowRunGoesThroughTheWindowLoopAndTheDevice) {
    // SDL's dummy video and audio: a real window loop and mixer without a display.
    struct Env {
        std::string name, old;
        bool had;
        Env(const char* n, const char* v) : name(n) {
            const char* o = std::getenv(n);
            had = o != nullptr;
            if (had) old = o;
            setenv(n, v, 1);
        }
        ~Env() {
            if (had)
                setenv(name.c_str(), old.c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    } video("SDL_VIDEODRIVER", "dummy"), audio("SDL_AUDIODRIVER", "dummy");
    TempDir d;
    { std::ofstream(d / "s.txt") << "3 click Ring\n8 screenshot " << (d / "shot.png") << "\n"; }
    const AppResult r = runApp({"--assets", std::string(FIXTURES_DIR) + "/render", "--data", d / "data", "--scene", "1",
                                "--frames", "10", "--script", d / "s.txt", "--dump", d / "dump.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(readFile(d / "dump.json"));
    EXPECT_EQ(j["frame"], 10);
    ASSERT_EQ(j["events"]["sounds"].size(), 2u) << "the button's click and its bell";
    EXPECT_EQ(j["events"]["sounds"][1]["clip"], "ding");
    EXPECT_EQ(j["events"]["sounds"][1]["frame"], 4);
    EXPECT_TRUE(fs::exists(d / "shot.png"));
}

TEST(ScenePreload, SceneLoadedAcrossFramesHasItsSpritesDecodedBeforeItShows) {
    auto e = makeEngine(FIXTURES_DIR "/render");
    e->scenes().readBuildList();
    const fs::path folder = bs::SpriteLibrary::folderOf(*e);
    ASSERT_EQ(bs::SpriteLibrary::shared().find(folder, "preload_only"), nullptr);
    auto op = e->scenes().loadAsync(3);
    op->allowSceneActivation = false;
    for (int i = 0; i < 10 && op->progress() < 0.9f; ++i) e->frame(1.0 / 60);
    ASSERT_FALSE(op->isDone());
    EXPECT_EQ(e->findByPath("Thing"), nullptr) << "not shown yet";
    const bs::SpriteImage* img = bs::SpriteLibrary::shared().find(folder, "preload_only");
    ASSERT_NE(img, nullptr) << "decoded while the scene was held back";
    EXPECT_FALSE(img->missing());
    EXPECT_EQ(img->width, 16);
}

// SDL_mixer comes in when the device first wants it, not with the game: the
// device opens SDL's dummy audio through it and plays the game's own clips
// (a missing clip is named once and skipped).
TEST(SoundDevice, OpensAudioThroughTheMixerLoadedOnDemandAndPlaysClips) {
    const char* before = SDL_getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    ASSERT_NE(bs::MixerLibrary::get(&why), nullptr) << why;
    {
        testing::internal::CaptureStderr();
        bs::SdlDevice device(fs::path(ASSETS_DIR) / "sounds");
        EXPECT_TRUE(device.hasAudio());
        device.playSound("click");
        device.playLoop("music");
        device.pauseLoop(true);
        device.playSound("no_such_clip");
        device.playSound("no_such_clip");
        device.stopLoop();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("no_such_clip"), std::string::npos) << err;
    }
    // Opened later (a browser, at the first touch): the loop asked for before
    // starts when the device opens (its clip is read then, so a missing one
    // is named then), and one stopped before is not started.
    for (const bool stopped : {false, true}) {
        testing::internal::CaptureStderr();
        bs::SdlDevice device(fs::path(ASSETS_DIR) / "sounds", bs::SdlDevice::Audio::Later);
        EXPECT_FALSE(device.hasAudio());
        device.playSound("no_such_clip");
        device.playLoop("no_such_loop");
        if (stopped) device.stopLoop();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        testing::internal::CaptureStderr();
        device.openAudio();
        device.openAudio();
        EXPECT_TRUE(device.hasAudio());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("no_such_loop") != std::string::npos, !stopped) << err;
        EXPECT_EQ(err.find("no_such_clip"), std::string::npos) << err;
    }
    if (before)
        SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        SDL_setenv("SDL_AUDIODRIVER", "", 1);
}

// A renderer lets a sprite's decoded pixels go once its texture holds them;
// asked again (a new tint, a second renderer), the file is decoded again to
// the same pixels, and a file that no longer decodes gives no pixels and one
// warning however often it is asked, never the old ones or a crash.
TEST(SpritePixels, LetGoPixelsComeBackFromTheFileTheSameOrNotAtAll) {
    testing_support::TempDir d;
    fs::copy_file(fs::path(ASSETS_DIR) / "sprites" / "hills.png", d.path / "hills.png");
    bs::SpriteLibrary& lib = bs::SpriteLibrary::shared();
    const bs::SpriteImage& img = lib.get(d.path, "hills");
    ASSERT_FALSE(img.missing());
    ASSERT_NE(img.surface, nullptr);
    auto bytes = [](const SDL_Surface* s) {
        const auto* p = static_cast<const unsigned char*>(s->pixels);
        return std::vector<unsigned char>(p, p + size_t(s->pitch) * size_t(s->h));
    };
    const std::vector<unsigned char> first = bytes(img.surface);

    lib.letGo(img);
    EXPECT_EQ(img.surface, nullptr);
    EXPECT_FALSE(img.missing()) << "let go is not missing: the renderers keep its texture";
    SDL_Surface* again = lib.pixels(img);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->w, img.width);
    EXPECT_EQ(again->h, img.height);
    EXPECT_TRUE(bytes(again) == first) << "decoded again to other pixels";
    EXPECT_EQ(lib.pixels(img), again) << "kept until let go again";

    // Replaced meanwhile by what is not a PNG, or by a header claiming
    // 20000 x 20000 px (refused before any memory is taken for it).
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29);
    huge += std::string(2000, '\0');
    for (const std::string& replaced : {std::string("not a picture any more"), huge}) {
        const std::string name = "again" + std::to_string(replaced.size());
        fs::copy_file(d.path / "hills.png", d.path / (name + ".png"));
        const bs::SpriteImage& other = lib.get(d.path, name);
        ASSERT_NE(other.surface, nullptr);
        lib.letGo(other);
        std::ofstream(d.path / (name + ".png"), std::ios::binary | std::ios::trunc) << replaced;
        testing::internal::CaptureStderr();
        EXPECT_EQ(lib.pixels(other), nullptr);
        EXPECT_EQ(lib.pixels(other), nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(other.missing()) << "drawn as the placeholder from now on";
        EXPECT_NE(err.find("cannot be read again"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

// A PNG whose header claims more pixels than a sprite may have is never
// decoded: a 1.5 MB file can ask for 20000 x 20000 px (3 GB as pixels).
TEST(SpriteLimits, AHugeOrForeignImageIsRefusedFromItsHeaderAndDrawnAsAPlaceholder) {
    testing_support::TempDir d;
    const fs::path folder = d.path;
    auto header = [](uint32_t w, uint32_t h) {
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t v : {w, h})
            for (int k = 3; k >= 0; --k) b += char((v >> (8 * k)) & 0xff);
        return b + std::string("\x08\x06\0\0\0", 5) + std::string(2000, '\0');
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    const Case cases[] = {
        {"huge", header(20000, 20000), "20000 x 20000 px"},
        {"tall", header(1, 16777217), "more than the 16777216 pixels"},
        {"bitmap", "BM" + std::string(4000, '\x7f'), "is not a PNG file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder / (std::string(c.name) + ".png"), std::ios::binary) << c.bytes;
        testing::internal::CaptureStderr();
        const bs::SpriteImage& img = bs::SpriteLibrary::shared().get(folder, c.name);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(img.surface, nullptr);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}
