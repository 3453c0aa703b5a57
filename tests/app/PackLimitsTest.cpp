// A pack whose files the boot cannot use stops the game at the start in one line that says which file and why, and a
// picture of any size on the way to the cover costs the boot nothing but the one line that refuses it.

#include "desktop/StartError.h"
#include "tessel/files/FileSystem.h"
#include "tests/drive/Driver.h"
#include "tests/support/LogLines.h"
#include "tests/support/NestedFiles.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using namespace testing;

const fs::path PACK = FRESHJET_PACK_DIR;
constexpr std::uintmax_t SPARSE_SIZES[]{std::uintmax_t{2} << 30, 30'000'000'000u};

void makeSparse(const fs::path& file, std::uintmax_t size) {
    support::writeFile(file, "");
    fs::resize_file(file, size);
}

/// What the start says of a pack of the files that it checks, one of them changed.
std::string startRefusal(const std::string& file, const std::function<void(const fs::path&)>& change) {
    const support::TempFolder folder;
    for (const char* vital : {"gamedata.bin", "UI/uiform.bin", "UI/uicontrol.bin"})
        support::writeFile(folder.path() / vital, support::readFile(PACK / vital));
    change(folder.path() / file);
    drive::DriverOptions options;
    options.game.dataFolder = folder.path();
    try {
        drive::Driver driver{options};
    } catch (const desktop::StartError& error) {
        const std::string message = error.what();
        const std::string prefix = folder.path().string() + " is not a data pack: ";
        return message.starts_with(prefix) ? message.substr(prefix.size()) : message;
    }
    return "";
}

TEST(Boot, RefusesALayoutThatItCannotUseWithTheLineThatSaysWhy) {
    const auto deep = [](const fs::path& file) { support::writeFile(file, support::nested::layout({{"logo", 65}})); };
    EXPECT_EQ(startRefusal("UI/uiform.bin", deep), "UI/uiform.bin is nested deeper than 64 levels, and is refused.");
    for (const char* file : {"UI/uiform.bin", "UI/uicontrol.bin"}) {
        for (const std::uintmax_t size : SPARSE_SIZES)
            EXPECT_EQ(startRefusal(file, [size](const fs::path& at) { makeSparse(at, size); }),
                      std::string{file} + " has " + std::to_string(size) +
                          " bytes, over the limit of 67108864, and is refused.");
        EXPECT_EQ(startRefusal(file,
                               [](const fs::path& at) {
                                   const std::string spoilt = support::withoutName(at, "tb1");
                                   support::writeFile(at, spoilt);
                               }),
                  std::string{"its "} + file +
                      " has no \"tb1\" in the form \"logo\", without which the game goes no further.");
    }
}

// The label that counts the preload is the one control of the boot's forms whose lack stops the boot for good: a pack
// changed after the start's check says so in one line, and the logo stays.
TEST(Boot, SaysInOneLineThatALogoWithoutItsProgressLabelGoesNoFurther) {
    drive::Driver driver;
    const support::TempFolder changed;
    fs::copy(PACK, changed.path(), fs::copy_options::recursive);
    support::writeFile(changed.path() / "UI/uiform.bin", support::withoutName(PACK / "UI/uiform.bin", "tb1"));
    tessel::FileSystem::setDataFolder(changed.path());
    support::LogLines log;
    driver.run("frames 600\nexpect form logo");
    EXPECT_THAT(log.take(),
                Contains("The game cannot go on from its form \"logo\": UI/uiform.bin has no \"tb1\" in it."));
}

// A picture of the cover over the limit of image files is refused from its size: nothing of it is read.
TEST(Boot, GoesOnToTheCoverPastAPictureOfAnySize) {
    const support::TempFolder changed;
    fs::copy(PACK, changed.path(), fs::copy_options::recursive);
    for (const std::uintmax_t size : SPARSE_SIZES) {
        makeSparse(changed.path() / "vfs/title_logo.png", size);
        drive::Driver driver;
        tessel::FileSystem::setDataFolder(changed.path());
        support::LogLines log;
        driver.run("set showteach 1\nwait cover");
        const std::string line =
            "vfs/title_logo.png has " + std::to_string(size) + " bytes, over the limit of 33554432, and is refused";
        EXPECT_THAT(log.take(), AllOf(Contains(line), Contains(HasSubstr("title_logo")).Times(1)));
    }
}

} // namespace
