/*
 * Builds a small set of game files in memory and hands them to a test engine before a test starts.
 * The binary helpers write fields in a fixed order and width, so one field more or less moves
 * everything after it. The files refer to each other by name: the class list names clips and
 * scenes, clips and atlas name pictures, the map names its pieces. files() gathers them once; the
 * fixture's constructor writes them out and only then loads the shared lists.
 */
#include "tests/core/SampleFiles.h"

#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/sound/SoundManager.h"
#include "tessel/render/Image.h"
#include "tests/support/FileBytes.h"

namespace samples {
namespace {

using support::FileBytes;
using tessel::Color4B;

// Three tables: one of five columns and two rows, one with a column but no rows, and one with a
// single row. 100000 needs more than 16 bits.
std::string tables() {
    FileBytes out;
    out.i16(3).text("units").i16(5, 0, 9, 1, 9, 2, 9, 4, 9, 3, 9).text("unused").i16(1, 1, 9);
    out.text("names").i16(1, 0, 9).i16(77);
    out.i16(2);
    out.i16(1, 11, 12, 13, 14).i16(5).text("ace").i32(100000).i16(3, -4).i16(-1).i16(7, 8);
    out.i16(0).i16(5).text("").i32(-1).i16(7, 8).i16(5).i16(0, 0);
    return out.i16(0).i16(1).i16(0, 1).text("ace");
}

std::string sceneConfig() {
    FileBytes out;
    out.i16(1, 2, 3, 4).i16(5);
    // The 5 written above is the length of this list and has to change with it. No entry in
    // files() belongs to ghost.
    for (const char* name : {"ship", "dot", "arm", "ghost", "leg"}) {
        out.i8(1, 0, 0, 0).text(name);
    }
    out.i16(2).text("one", "a", "b", "c").text("two", "", "", "");
    return out.i16(2).text("glow.png").i8(1).text("sheet.png").i8(0);
}

std::string firstScene() {
    FileBytes out;
    out.text("head").i32(9).text("a", "b", "c");
    out.i16(2).i16(300).i8(2, -1).text("rock").i16(7).i8(0, 1).text("bird");
    out.i16(2).text("x", "y", "z").i16(0).i16(14, 0, 1, 2, 0, 0, 5, 60, 100, 200, 90, 180, 130, 210, 0x1234).i8(-2);
    out.text("", "", "").i16(0).i16(13, 0, 0, 0, 0, 0, 0, 0, 10, 20, 0, 0, 0, 0).i8(3);
    return out.i16(0);
}

std::string languageIndex() {
    FileBytes out;
    out.i16(1).text("a", "b");
    out.i16(2).text("en").i16(2).text("en.ttf", "shared.ttf").text("cn").i16(2).text("cn.ttf", "");
    out.i16(3).text("en", "cn", "kr");
    // Play stands in the first group as number 1 and in the last as 5. The data.bin for cn keeps
    // the same groups and numbers, giving 开始 and 玩, and has nothing for Lost, number 2.
    out.i32(2).text("Play").i32(1).text("Lost").i32(2);
    return out.i32(0).i32(1).text("Shop").i32(1).i32(1).text("Play").i32(5);
}

/// "sheet.png" holds module 0 (20 x 10: red left, green right) and module 1 (10 x 10, blue); module 2 is the glow.
std::string shipClip() {
    FileBytes out;
    out.i8(0).i8(2).text("sheet.png").i8(1).text("suit").text("glow.png").i8(0);
    out.i16(3).i8(0).i16(0, 0, 20, 10).i8(0).i16(20, 0, 10, 10).i8(1).i16(0, 0, 4, 4);
    out.i16(1).i8(9).i16(9, 9).i16(1).i32(9);
    // Frames: three elements; one element; one element that attacks; one of each transform code.
    out.i16(4).i8(0, 0, 0, 0, 1, 1, 9, 9).i8(3, 1, 1, 8).i16(0, 3, 3, 4, 12);
    // Twelve elements, though the frames ask for 3 + 1 + 1 + 8 = 13: the second and third frame
    // both start at element 3 and share it.
    out.i16(12).i8(0).i16(0, -10, -5, 0, 0, -1, 0).i8(1).i16(1, 30, 0, 0, 0, 0, 0).i8(0).i16(2, 0, 20, 0, 0, -1, 0);
    out.i8(0).i16(1, -5, -5, 0, 0, -1, 0);
    for (int code = 0; code < 8; ++code) {
        out.i8(code).i16(0, 100, 50, 0, 0, -1, 0);
    }
    // Counts 3, 1, 0 and 1 lead to the starts 0, 3, 4, 4 and the total 5, which the next line
    // repeats. The empty third entry starts where the fourth does.
    out.i16(4).i8(0, 0, 0, 0).i8(3, 1, 0, 1).i16(0, 3, 4, 4, 5);
    out.i16(5).i16(0, 0, 0, 0).i8(4).i16(0, -1, 0, 0).i16(0, 0);
    out.i16(0, 0, 6, 0).i8(2).i16(1, 0, 0, 0).i16(0, 0);
    out.i16(0, 0, 0, 0).i8(3).i16(2, -1, 0, 0).i16(1, 4, 0).i16(1, 8, 1, 2, 3, 4);
    out.i16(0, 0, 0, 0).i8(1).i16(1, 0, 0, 0).i16(0, 0);
    out.i16(0, 0, 0, 0).i8(1).i16(3, -1, 0, 0).i16(0, 0);
    out.i16(2, 10, 20, 30, 25, -1, -2, 3, 4).i16(2, 0, 0, 0, 0, 5, 5, 15, 25);
    return out.i16(1).i8(1, 2, 3, 4, 5).i16(1).i16(30).i32(150, 50, 0x80FF0000);
}

std::string dotClip() {
    FileBytes out;
    out.i8(0).i8(1).text("sheet.png").i8(0).i16(1).i8(0).i16(20, 0, 10, 10).i16(0, 0, 0);
    out.i16(1).i8(0, 0, 1).i16(0, 1).i16(1).i8(0).i16(0, 0, 0, 0, 0, -1, 0).i16(1).i8(0, 1).i16(0, 1);
    return out.i16(1, 0, 0, 0, 0).i8(2).i16(0, -1, 0, 0, 0, 0).i16(1, 0, 0, 7, 7).i16(0, 0, 0);
}

/// Actions: "swing", "rest", and one without a name.
std::string sideFile() {
    FileBytes out;
    // The last 3 counts the actions below. The arm and leg skeletons get this file too, so swing
    // and rest have to match the animation names in SKELETON.
    out.i16(1).text("swing").i16(1).text("cue").i16(3).i16(3);
    return out.text("swing")
        .i16(1, 2, 11, 22, -5, -6, 5, 6)
        .text("rest")
        .i16(0, 0, 0, 0, 0, 0, 8, 9)
        .text("")
        .i16(0, 0, 1, 1, 0, 0, 2, 2);
}

// The clipping runs from the window slot to body, so it cuts the hand's block between them. The cn
// attachment is called local but its path is still block, the only region in ATLAS, so both skins
// show the same picture, at 10 or 12 pixels.
constexpr const char* SKELETON = R"({
 "bones": [{"name": "root", "x": 5, "scaleX": 2}, {"name": "hand", "parent": "root", "rotation": 30}],
 "slots": [{"name": "window", "bone": "root", "attachment": "window"},
           {"name": "hand", "bone": "hand", "attachment": "block"},
           {"name": "body", "bone": "root", "attachment": "hull", "color": "ffffff80"}],
 "skins": {"default": {
   "window": {"window": {"type": "clipping", "end": "body", "vertexCount": 4,
                         "vertices": [-20, -20, 20, -20, 20, 20, -20, 20]}},
   "hand": {"block": {"width": 10, "height": 10}},
   "body": {"hull": {"type": "boundingbox", "vertexCount": 3, "vertices": [0, 0, 10, 0, 0, 10]}}},
  "cn": {"hand": {"block": {"name": "local", "path": "block", "width": 12, "height": 12}}}},
 "events": {"loud": {"audio": "sounds/beep.wav", "volume": 0.2}, "mute": {"audio": "sounds/beep.wav", "volume": 0}},
 "animations": {
   "swing": {"bones": {"hand": {"translate": [{"time": 0, "y": 0}, {"time": 0.5, "y": 30}]}},
             "events": [{"time": 0.1, "name": "mute"}, {"time": 0.3, "name": "loud"}]},
   "rest": {"bones": {"hand": {"translate": [{"time": 0, "y": 0}, {"time": 1, "y": 0}]}}}}})";

// The region at 20, 0 is the blue third of sheet(), and the picture has to lie beside the atlas in
// EFFECT.
constexpr const char* ATLAS =
    "\nsheet.png\nfilter: Linear,Linear\nblock\n  rotate: false\n  xy: 20, 0\n  size: 10, 10\n"
    "  orig: 10, 10\n  offset: 0, 0\n";

/// Source types: a sequence, a type without a builder, and one with every kind of parameter.
std::string actionFile() {
    FileBytes out;
    out.i16(3).text("sequence").i16(0).text("odd").i16(1, 3).text("all").i16(8, 1, 2, 3, 4, 5, 6, 7, 99);
    out.i16(3).i8(1).i32(150, -20, 150, 50).i16(0, 0, 45).i32(0x80102030).i16(0);
    out.i8(2).i16(1).i16(0, 0, 3).i16(1, 1).i32(25).i16(0).i16(-1);
    // The values follow the kinds listed for "all": 70000 for 1, -3 for 2, 25 for 3, pairs for 4
    // and 5, a triple for 6, the text for 7. Kind 99 has no bytes.
    out.i16(2, 9).i32(70000).i16(-3).i32(25).i32(1, 2).i32(100, 200).i32(4, 5, 6).text("hi").i16(0);
    return out.i8(0).i16(1).i16(1, 1).i32(25).i16(0);
}

std::string aiFile() {
    FileBytes out;
    // Number 4 is declared twice, with one parameter and then with two. The 300 and "phase2"
    // written below fit the second.
    out.i16(2).i16(4, 1, 0).i16(4, 2, 2, 1).i16(1).i16(9, 6, 0, 3, 4, 5, 6, 42);
    out.i16(2).text("boss").i16(1).text("start").i16(1).i16(1, 1, 1);
    out.i8(1).i16(4, 300).text("phase2");
    out.i16(9).i32(70000).text("go").i16(-2).i32(5, 6).i32(0);
    out.i16(77);
    return out.text("minion").i16(1).text("idle").i16(1).i16(1, 0, 0).i8(0).i16(4, 300).text("phase2");
}

std::string particleSets() {
    FileBytes out;
    out.i16(1).i16(2, 1, 2, 3, 4, 5, 6).i16(2).i16(0).i16(1).i16(100).text("spark");
    // Each of these 16 values equals its field number, so a reader that is one field off gives
    // itself away.
    for (int field = 2; field <= 17; ++field) {
        out.i16(field);
    }
    return out;
}

/// 3 x 2 tiles of 10 x 10. Layers: an unknown kind, ground, builds (in front), empty ground.
std::string tileMap() {
    FileBytes out;
    out.text("land", "town").i16(3, 2).i8(10, 10).i16(4).i8(7);
    out.i8(0).i16(0, 1, -1, -1, 99, 1).i16(2, -1, 8, 2, 50);
    out.i8(1).i32(9).i16(1, 2, 0, 0, 0, 0, 0, 0, 5).i32(1, 2 << 16 | 1).i16(90, 200, 50, 0x1FF, 128, 0, 64, 3, 4);
    out.i16(2, -1, 5, 4, 1);
    out.i8(0).i16(-1, -1, -1, -1, -1, -1).i16(0);
    return out.i8(1, 2, 3, 4, 5, -6).i16(0);
}

std::string mapItems() {
    FileBytes out;
    return out.i8(1).text("sheet").i16(2).i8(0).i16(0, 0, 10, 10).i8(0).i16(20, 0, 10, 10).i16(2, 0).i8(7).i16(1).i8(0);
}

std::string mapBuilds() {
    FileBytes out;
    out.i8(1).i8(2, 9, 9).i8(1).text("sheet").i16(1).i8(0).i16(0, 0, 20, 10).i8(0).i16(0);
    return out.i8(3).i8(0).i16(2, 4).i8(6).i8(0).i16(0, 0).i8(12).i8(200).i16(0, 0).i8(0);
}

/// A hundredth of a second of silence.
std::string silentWave() {
    using namespace std::string_literals;
    // 0x50 is 80 one-byte samples at 0x1F40 = 8000 a second, and 0x74 is 36 + 80. The s suffix
    // keeps the zeros inside the header, where a plain C string would end at the first. Unsigned
    // 8-bit sound rests at 0x80, not at 0.
    return "RIFF\x74\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x50\0\0\0"s +
           std::string(0x50, '\x80');
}

tessel::Image sheet() {
    tessel::Image image(30, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 30; ++x) {
            // The colours change at 10 and 20: x 9 is still red, 19 still green. The rectangles in
            // clips, atlas and map pieces are cut along these edges.
            image.at(x, y) = x < 10 ? Color4B::RED : x < 20 ? Color4B::GREEN : Color4B::BLUE;
        }
    }
    return image;
}

} // namespace

const std::map<std::string, std::string>& files() {
    static const std::map<std::string, std::string> byPath{
        {"gamedata.bin", tables()},
        {"variables.bin", FileBytes{}.i16(3).i8(0, 1, 2, 2, 50, 2)},
        {"Scene/scene.config", sceneConfig()},
        {"Scene/one.sc", firstScene()},
        {"Scene/two.sc", FileBytes{}.text("").i32(0).text("", "", "").i16(1, 5).i8(0, 0).text("only").i16(0, 0)},
        {"Scene/music.bin", FileBytes{}.i16(2).text("beep.wav", "tune.wav")},
        {"Scene/flyer.bin", particleSets()},
        {"i18n/i18n.bin", languageIndex()},
        {"i18n/cn/data.bin", FileBytes{}.i32(1, 1).text("开始").i32(0).i32(1, 1).text("商店").i32(1, 5).text("玩")},
        {"ANIMATION/ship.actor", shipClip()},
        {"ANIMATION/ship.sp", sideFile()},
        {"ANIMATION/dot.actor", dotClip()},
        {"ANIMATION/arm.sp", sideFile()},
        {"EFFECT/arm.json", SKELETON},
        {"EFFECT/arm.atlas", ATLAS},
        {"ANIMATION/leg.sp", sideFile()},
        {"EFFECT/leg.json", SKELETON},
        {"EFFECT/leg.atlas", ATLAS},
        {"gameaction.bin", actionFile()},
        {"AIData.bin", aiFile()},
        {"MAP/field.map", tileMap()},
        {"MAP/land.mitem", mapItems()},
        {"MAP/town.bitem", mapBuilds()},
        {"sounds/beep.wav", silentWave()},
        {"sounds/tune.wav", silentWave()},
        {"tint.fsh", "uniform vec4 tint; uniform float amount; void main() { gl_FragColor = tint * amount; }"},
    };
    return byPath;
}

SampleFilesTest::SampleFilesTest(support::Drawing drawing) : engine(drawing) {
    // The files have to be written before the managers below open theirs.
    for (const auto& [path, bytes] : files()) {
        engine.writeFile(path, bytes);
    }
    // The sheet goes into both folders, since the atlas names it too. The suit has the sheet's
    // size, so the same rectangles fit it.
    engine.writeImage("vfs/sheet.png", sheet());
    engine.writeImage("EFFECT/sheet.png", sheet());
    engine.writeImage("vfs/suit.png", {30, 10, Color4B::WHITE});
    engine.writeImage("vfs/glow.png", {4, 4, Color4B::WHITE});
    cc::GlobleConfig::getInstance().setDesignResolutionSize({480, 854});
    cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config");
    cc::SoundManager::getInstance().initWithFile("Scene/music.bin");
}

} // namespace samples
