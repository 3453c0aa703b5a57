/*
 * Turns one row of the bullet image table into ready-to-use data. The constructor copies the hit
 * box, curl and bounce settings and loads the flip book at once, while the single picture waits
 * until getTexture is first called. The animation is held here and shared by the actions that
 * getAnimate makes.
 */
#include "battle/bullets/BulletImageInfo.h"

#include "battle/effects/FrameBasedAction.h"
#include "data/GameRules.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/actions/Actions.h"
#include "tessel/render/SpriteFrame.h"
#include "tessel/render/TextureCache.h"

namespace qor {
namespace {

// The values are column positions in the table, so they must follow its layout; column 6 is not
// read.
enum Column {
    NAME = 0,
    BOX_X = 1,
    BOX_Y = 2,
    IS_SQUARE = 3,
    WIDTH = 4,
    HEIGHT = 5,
    FRAME_COUNT = 7,
    FRAME_INTERVAL = 8,
    CURLS = 9,
    CURL_SPEED = 10,
    CURL_SENSE = 11,
    CURL_RADIUS = 12,
    EDGE_BOUNCES = 13,
    TARGET_BOUNCES = 14,
    BOUNCES_AT_TOP = 15,
};

/// Keeps a broken table from stalling the boot.
constexpr int MAX_FRAMES = 999;

tessel::Animation* loadAnimation(const std::string& name, int frameCount, int interval) {
    // The stem ends at the first underscore or dot: "fire_01.png" gives "fire", and the frames are
    // then "fire_01.png", "fire_02.png" and so on. Numbers without a picture are skipped, and the
    // later frames move up.
    const std::string stem = name.substr(0, name.find_first_of("_."));
    std::vector<tessel::SpriteFrame*> frames;
    for (int number = 1; number <= std::min(frameCount, MAX_FRAMES); ++number) {
        const std::string file = stem + cc::Tools::string_format("_%02d.png", number);
        if (tessel::Texture* texture = tessel::TextureCache::instance().addImage(file))
            frames.push_back(tessel::SpriteFrame::createWithTexture(texture, {{0, 0}, texture->getContentSize()}));
    }
    if (frames.empty())
        return nullptr;
    // The interval is given in frames and becomes seconds for each picture.
    return tessel::Animation::create(frames, static_cast<float>(interval) / FRAMES_PER_SECOND);
}

} // namespace

BulletImageInfo::BulletImageInfo(int row) {
    const cc::EditorDataManager& tables = cc::EditorDataManager::getInstance();
    const auto cell = [&](Column column) { return tables.getValue<int>(TABLE, row, column); };
    name = tables.getString(TABLE, row, NAME);
    animation = loadAnimation(name, cell(FRAME_COUNT), cell(FRAME_INTERVAL));
    box.origin = {cell(BOX_X), cell(BOX_Y)};
    // A square row takes its width for both sides: width 12 and height 30 give 12 by 12.
    box.size = tessel::Size(tessel::Vec2(cell(WIDTH), cell(cell(IS_SQUARE) != 0 ? WIDTH : HEIGHT)));
    // Only 1 turns curling on, whereas any number but 0 sets bouncesAtTop.
    curls = cell(CURLS) == 1;
    curlSpeed = cell(CURL_SPEED);
    curlSenseCode = cell(CURL_SENSE);
    curlRadius = cell(CURL_RADIUS);
    edgeBounces = cell(EDGE_BOUNCES);
    targetBounces = cell(TARGET_BOUNCES);
    bouncesAtTop = cell(BOUNCES_AT_TOP) != 0;
}

BulletImageInfo::~BulletImageInfo() = default;

tessel::Action* BulletImageInfo::getAnimate() const {
    return animation ? tessel::actions::repeatForever(tessel::actions::animate(animation)) : nullptr;
}

tessel::Texture* BulletImageInfo::getTexture() {
    // A failed load leaves this null, so the next call tries again.
    if (!texture)
        texture = tessel::TextureCache::instance().addImage(name);
    return texture;
}

} // namespace qor
