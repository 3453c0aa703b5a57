/*
 * Holds four readers of nested data to one common depth limit. A table joins each reader's path, a
 * builder for a file of a given depth and a load function, and a single loop writes the file,
 * loads it and takes the log. A tree is either read whole and silently, or refused whole with one
 * line.
 */
#include "qorCore/component/actions/TesselActionCreater.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "skeleton/SkeletonData.h"
#include "tessel/base/Nesting.h"
#include "tessel/files/PropertyList.h"
#include "tessel/render/Image.h"
#include "tests/support/LogLines.h"
#include "tests/support/NestedFiles.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using tessel::MAX_NESTING_DEPTH;

/// One reader of nested data: where its file goes, the file with a tree so many levels deep, and whether it was read.
struct NestedReader {
    const char* path;
    std::string (*file)(int levels);
    bool (*load)(const std::string& path);
};

bool loadActions(const std::string& path) {
    cc::TesselActionCreater::getInstance().init();
    cc::TesselActionDataManager::getInstance().initWithFile(path);
    return cc::TesselActionDataManager::getInstance().setInitDataTo(tessel::Node::create(), 0);
}

/// Files add to what was read before, so the group is taken away again.
bool loadParticles(const std::string& path) {
    cc::ExtendParticleDataManager& particles = cc::ExtendParticleDataManager::getInstance();
    particles.initWithFile(path);
    // Asked before the group is deleted, since afterwards the answer would be false for each file.
    const bool read = particles.isParticleGroupExist("group");
    particles.DeleteParticleGroupEditorDataByName("group");
    return read;
}

bool loadSkeleton(const std::string& path) {
    // The atlas and its page are laid out by the test before the loop, so that a null here speaks
    // for the skeleton file alone.
    return skeleton::SkeletonData::load(path, "fx/page.atlas") != nullptr;
}

bool loadPropertyList(const std::string& path) {
    return !tessel::readPropertyList(path).isNull();
}

// A further reader needs just one more row; its path must be the one under which the load function
// looks for the file.
const NestedReader READERS[]{
    {"gameaction.bin", support::nested::actions, loadActions},
    {"ParticleEx/particle.bin", support::nested::particles, loadParticles},
    {"fx/chain.json", support::nested::skeleton, loadSkeleton},
    {"particles/fire.plist", support::nested::propertyList, loadPropertyList},
};

TEST(NestedData, EveryReaderTakesTheDeepestTreeAndRefusesOneLevelMoreWholeInOneLine) {
    support::TestEngine engine;
    engine.writeImage("fx/page.png", tessel::Image{2, 2, tessel::Color4B::RED});
    engine.writeFile("fx/page.atlas", "\npage.png\nfilter: Nearest,Nearest\n");
    support::LogLines log;
    for (const NestedReader& reader : READERS) {
        // 64 levels pass and 65 are refused, which pins the limit exactly. At 32,000, a reader
        // that went down the whole tree before checking would risk running out of stack.
        for (const int levels : {MAX_NESTING_DEPTH, MAX_NESTING_DEPTH + 1, 32'000}) {
            const bool allowed = levels <= MAX_NESTING_DEPTH;
            engine.writeFile(reader.path, reader.file(levels));
            EXPECT_EQ(reader.load(reader.path), allowed) << reader.path << " " << levels;
            // The 64 is spelled out here, so a change of MAX_NESTING_DEPTH has to be carried into
            // this text.
            const std::vector<std::string> refusal{std::string{reader.path} +
                                                   " is nested deeper than 64 levels, and is refused"};
            // Taking the lines also empties the log for the next depth, and a refusal repeated on
            // the way out of the levels would fail here.
            EXPECT_EQ(log.take(), allowed ? std::vector<std::string>{} : refusal) << reader.path << " " << levels;
        }
    }
}

} // namespace
