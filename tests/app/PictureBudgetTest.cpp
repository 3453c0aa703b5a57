// A pack whose first pictures take the whole picture budget still starts and plays: what does not fit is left out.

#include "tessel/files/FileSystem.h"
#include "tessel/render/Image.h"
#include "tests/drive/Driver.h"
#include "tests/support/CraftedFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureBudget, APackWhoseFirstPicturesFillItStartsAndPlays) {
    const support::TempFolder changed;
    std::filesystem::copy(FRESHJET_PACK_DIR, changed.path(), std::filesystem::copy_options::recursive);
    // Within every limit of one picture, and the largest that it allows: three of them are the whole budget.
    constexpr int SIDE = 4096;
    const std::string largest = support::crafted::pngOf(tessel::Image(SIDE, SIDE, tessel::Color4B::RED), false);
    for (const char* bomb : {"bullets/bomb_01.png", "bullets/bomb_02.png", "bullets/bomb_03.png"})
        support::writeFile(changed.path() / bomb, largest);
    drive::Driver driver;
    tessel::FileSystem::setDataFolder(changed.path());
    driver.run("set showteach 1\nwait cover\ntap cover bt2\nframes 300\nmonkey 400");
}

} // namespace
