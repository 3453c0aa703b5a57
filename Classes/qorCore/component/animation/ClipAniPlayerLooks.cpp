// How a clip player turns a frame into sprites, and its suits, shaders and debug outlines.

#include "qorCore/component/animation/ClipAniPlayer.h"

#include "qorCore/component/animation/PieceTransform.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/shaders/ShaderManager.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/storage/EncryptManager.h"
#include "tessel/render/TextureCache.h"

namespace cc {
namespace {

// Pieces take the orders from 0 up, so the outlines stay on top as long as no frame needs more
// than 1000 pieces.
constexpr int OUTLINE_Z_ORDER = 1000;
constexpr float OUTLINE_WIDTH = 2;
/// Transform codes from this one on show a piece flipped and on its side.
constexpr int FIRST_FLIPPED_SIDEWAYS_CODE = 6;

tessel::Texture* loadTexture(const std::string& path) {
    tessel::Texture* texture = GlobleConfig::getInstance().usesProtectedImages()
                                   ? EncryptManager::addEncryptImage(path)
                                   : tessel::TextureCache::instance().addImage(path);
    if (texture) {
        // The filter is set at each load, so a change of the static switch reaches a piece when it
        // is next shown.
        texture->setFilter(ClipAniPlayer::sUseAntialiasTextures_ ? tessel::Filter::Linear : tessel::Filter::Nearest);
    }
    return texture;
}

} // namespace

void ClipAniPlayer::initAllPlayerAniChildren() {
    removeAllChildren();
    // The old nodes have just lost their parent. If they were kept while the boxes are hidden, a
    // later show would find them present, make no new ones and turn on nodes that are no longer in
    // the scene.
    collisionOutline = attackOutline = nullptr;
    setShowColAtkBoxRect(showsBoxes, true);
    for (auto& [id, outline] : zoneOutlines) {
        outline.node = addOutlineNode();
    }
    // The pool has one sprite for each piece of the fullest frame, so showing a frame never has to
    // make one. Old overlays go with the old slots and are made again when needed.
    slots.assign(data->getMaxElementCount(), {});
    for (int order = 0; Slot & slot : slots) {
        slot.sprite = SpriteEx::create();
        slot.sprite->setProgramState(getProgramState());
        // The order equals the slot's index, so later elements of a frame lie over earlier ones.
        addOwnChild(slot.sprite, order++);
    }
    needsRedraw = true;
}

void ClipAniPlayer::addOwnChild(tessel::Node* child, int order) {
    child->setCameraMask(getCameraMask());
    addChild(child, order);
}

void ClipAniPlayer::showFrame() {
    // The sound belongs to the showing of a frame, so a redraw of the same frame, for instance
    // after a change of suit, plays it again.
    const int sound = orEmpty(data->findSequence(actionID, sequenceID)).sound;
    if (sound >= 0 && soundEnabled) {
        SoundManager::getInstance().playSound(sound, false);
    }
    const AnimationData::Frame& frame = orEmpty(data->findFrame(actionID, sequenceID));
    for (int index = 0; index < std::ssize(slots); ++index) {
        Slot& slot = slots[index];
        // All is hidden first because showElement may give up on a piece, and because the slot's
        // new image may have another mask number or none.
        slot.sprite->setVisible(false);
        for (const auto& [mask, overlay] : slot.overlays) {
            overlay->setVisible(false);
        }
        // A frame owns a run of consecutive elements. With firstElement 12, a count of 3 and 5
        // slots, slots 0 to 2 show elements 12 to 14, and the last two stay hidden even if element
        // 15 exists, since it is not part of this frame.
        const AnimationData::Element* element = data->findElement(frame.firstElement + index);
        if (element && index < frame.elementCount) {
            showElement(slot, *element);
        }
    }
}

void ClipAniPlayer::showElement(Slot& slot, const AnimationData::Element& element) {
    const AnimationData::Module* piece = data->findModule(element.module);
    const AnimationData::Image* image = piece ? data->findImage(piece->image) : nullptr;
    // A negative tint index means a piece without a tint. An index from 0 up that leads to no tint
    // drops the whole piece.
    if (!image || (element.tint >= 0 && !data->findTint(element.tint))) {
        return;
    }
    const std::string path = imagePathOf(piece->image, *image);
    SpriteEx& sprite = *slot.sprite;
    if (shaderName.empty()) {
        sprite.setTexture(loadTexture(path));
    } else {
        sprite.setTextureWithCustomGLShader(loadTexture(path), shaderName);
    }
    sprite.setTextureRect(piece->rect);
    // The lookup takes the image's own path, not that of a suit or a translation, so a replaced
    // image blends like the original. Additive wins over the custom blend, which wins over
    // premultiplied alpha.
    const bool additive = SceneCommonDataManager::getInstance().isImageNeedBlendAdditive(image->path);
    sprite.setBlendFunc(additive ? tessel::BlendFunc::ADDITIVE
                                 : customBlend.value_or(tessel::BlendFunc::ALPHA_PREMULTIPLIED));
    placePiece(sprite, element, piece->rect.size);
    sprite.setVisible(true);

    // The overlay comes after the piece is complete, since its functions are handed the piece to
    // work from. The sprite callback runs last and so can override what was set here.
    showOverlay(slot, image->name);
    if (onSpriteShown) {
        onSpriteShown(path, &sprite, this);
    }
}

std::string ClipAniPlayer::imagePathOf(int index, const AnimationData::Image& image) const {
    // A suit's path is used as it stands, without localizing. A suit number with no entry in the
    // image's list falls back to the image's own path.
    if (const std::string* suit = findAt(image.suitPaths, getSuitChangeID(index))) {
        return *suit;
    }
    return localize ? localize(image.path) : image.path;
}

// A flipped player is mirrored piece by piece about x = 0: each piece gets the mirrored code, a
// new left edge and the opposite tint rotation.
void ClipAniPlayer::placePiece(SpriteEx& sprite, const AnimationData::Element& element,
                               const tessel::Size& size) const {
    const int code = flipped ? PieceTransform::mirrorCode(element.transform) : element.transform;
    const PieceTransform transform = PieceTransform::ofCode(code);
    tessel::Vec2 topLeft = element.topLeft;
    if (flipped) {
        // The width on screen of a piece on its side is its height. A 30 by 20 piece with code 1
        // at x = 10 covers 10 to 30; mirrored it has code 6 and must cover -30 to -10, so its left
        // edge is -10 - 20 = -30. Testing the flip as well keeps out codes above 7, which are
        // shown as the plain piece.
        const bool onItsSide = transform.flipped && code >= FIRST_FLIPPED_SIDEWAYS_CODE;
        topLeft.x = -topLeft.x - (onItsSide ? size.height : size.width);
    }
    sprite.setPosition(transform.centerOf(topLeft, size));
    sprite.setFlippedX(transform.flipped);

    const AnimationData::Tint* own = data->findTint(element.tint);
    const AnimationData::Tint& tint = orEmpty(own);
    // The tint's scale is meant along the frame's axes, but the sprite's own axes turn with it.
    // For a piece turned by 90 degrees, a scale of (2, 1) therefore becomes (1, 2).
    const tessel::Vec2 stretch = transform.turn(tint.scale);
    sprite.setScale(stretch.x, stretch.y);
    // Mirroring reverses the sense of a turn, so a tint rotation of 30 becomes 330.
    sprite.setRotation(static_cast<float>(transform.rotation + (own && flipped ? 360 - tint.rotation : tint.rotation)));
    sprite.setColor(tint.color.rgb());
    sprite.setOpacity(tint.color.a);
}

void ClipAniPlayer::showOverlay(Slot& slot, const std::string& imageName) {
    const int mask = SceneCommonDataManager::getInstance().getImageMaskByName(imageName);
    const OverlapShader* shader = findIn(overlapShaders, mask);
    if (!shader || !shader->create) {
        return;
    }
    // An overlay is made once for each slot and mask and then reused. A shader set later for the
    // same mask brings its own place and shade functions but keeps the sprites already made, until
    // the pool is rebuilt.
    if (!slot.overlays.contains(mask)) {
        SpriteEx* made = shader->create(this);
        if (!made) {
            return;
        }
        // The create function may have given the sprite a parent already. Otherwise it joins the
        // player at the piece's own order, which keeps it below the pieces of later slots.
        if (!made->getParent()) {
            addOwnChild(made, slot.sprite->getLocalZOrder());
        }
        slot.overlays[mask] = made;
    }
    SpriteEx* overlay = slot.overlays[mask];
    overlay->setVisible(true);
    for (const OverlapShader::Update* refresh : {&shader->place, &shader->shade}) {
        if (*refresh) {
            (*refresh)(slot.sprite, overlay);
        }
    }
}

int ClipAniPlayer::getSuitChangeID(int image) const {
    return valueOr(findIn(suits, image), -1);
}

void ClipAniPlayer::setSuitChange(int image, int suit) {
    if (suit < 0) {
        suits.erase(image);
    } else {
        suits[image] = suit;
    }
    // Suits are looked up only while a frame is being shown, so without this mark the old image
    // would stay until the next redraw.
    needsRedraw = true;
}

void ClipAniPlayer::clearSuitChangeData() {
    suits.clear();
    needsRedraw = true;
}

void ClipAniPlayer::setCustomBlendFunc(const tessel::BlendFunc& blend) {
    BaseAniPlayer::setCustomBlendFunc(blend);
    needsRedraw = true;
}

void ClipAniPlayer::setI18nFunc(I18nFunction function, const std::string& key) {
    BaseAniPlayer::setI18nFunc(std::move(function), key);
    needsRedraw = true;
}

// The two outlines are made at the first show and afterwards only hidden and shown. Recreating
// replaces them, but makes nothing while the boxes are hidden.
void ClipAniPlayer::setShowColAtkBoxRect(bool show, bool recreate) {
    showsBoxes = show;
    for (tessel::Ref<tessel::DrawNode>* outline : {&collisionOutline, &attackOutline}) {
        if (show && (recreate || !*outline)) {
            if (*outline) {
                (*outline)->removeFromParent();
            }
            *outline = addOutlineNode();
        }
        if (*outline) {
            (*outline)->setVisible(show);
        }
    }
}

void ClipAniPlayer::setShowCustomZoneBox(int id, bool show, const tessel::Color4F& outlineColor) {
    // The old outline goes first in either case, so a second call with the same id can change the
    // color without leaving a node behind.
    if (const auto old = zoneOutlines.extract(id)) {
        old.mapped().node->removeFromParent();
    }
    if (show) {
        zoneOutlines[id] = {addOutlineNode(), outlineColor};
    }
}

tessel::DrawNode* ClipAniPlayer::addOutlineNode() {
    tessel::DrawNode* node = tessel::DrawNode::create(OUTLINE_WIDTH);
    addOwnChild(node, OUTLINE_Z_ORDER);
    return node;
}

void ClipAniPlayer::drawOutlines() const {
    if (showsBoxes) {
        // Neither outline is null here, because showsBoxes becomes true only in
        // setShowColAtkBoxRect, which makes both.
        drawOutline(*collisionOutline, getCollisionBox(), tessel::Color4B::GREEN);
        drawOutline(*attackOutline, getAttackBox(), tessel::Color4B::RED);
    }
    for (const auto& [id, outline] : zoneOutlines) {
        drawOutline(*outline.node, getKeyFrameCustomZoneData(id), outline.color);
    }
}

// Boxes count y downward and nodes count it upward, hence the minus signs. A box over x 10 to 40
// and y 5 to 25 is drawn from (10, -5) to (40, -25), and in a flipped player from (-40, -5) to
// (-10, -25). Clearing first leaves the outline blank when there is no box.
void ClipAniPlayer::drawOutline(tessel::DrawNode& node, const tessel::Rect& box,
                                const tessel::Color4F& outlineColor) const {
    node.clear();
    if (box != AnimationData::NO_RECT) {
        const float left = flipped ? -box.getMaxX() : box.getMinX();
        node.drawRect({left, -box.getMinY()}, {left + box.size.width, -box.getMaxY()}, outlineColor);
    }
}

void ClipAniPlayer::setUseCustomFSHShader(const std::string& name) {
    // The name is kept because showElement passes it along with each texture. An empty name
    // returns to plain textures and gives the sprites a null state.
    shaderName = name;
    setProgramState(name.empty() ? nullptr : ShaderManager::getInstance().getOrCreateWithGLProgram(name, false));
}

void ClipAniPlayer::setProgramState(tessel::ProgramState* state) {
    // Kept by the player too, for the sprites of a rebuilt pool.
    Node::setProgramState(state);
    // Overlays are left out, since they have shaders of their own.
    for (const Slot& slot : slots) {
        slot.sprite->setProgramState(state);
    }
}

tessel::ProgramState* ClipAniPlayer::getBaseGLProgramState() const {
    return getProgramState();
}

// Writes the value into the state of each piece that has one. The player does not remember it, so
// a state set later starts without it: choose the shader first, then its uniforms.
template <class Setter, class Value>
void ClipAniPlayer::setUniform(Setter setter, const std::string& name, const Value& value) {
    for (const Slot& slot : slots) {
        if (tessel::ProgramState* state = slot.sprite->getProgramState()) {
            (state->*setter)(name, value);
        }
    }
}

void ClipAniPlayer::setUniformInt(const std::string& name, int value) {
    setUniform(&tessel::ProgramState::setUniformInt, name, value);
}

void ClipAniPlayer::setUniformFloat(const std::string& name, float value) {
    setUniform(&tessel::ProgramState::setUniformFloat, name, value);
}

void ClipAniPlayer::setUniformVec2(const std::string& name, const tessel::Vec2& value) {
    setUniform(&tessel::ProgramState::setUniformVec2, name, value);
}

void ClipAniPlayer::setUniformVec3(const std::string& name, const tessel::Vec3& value) {
    setUniform(&tessel::ProgramState::setUniformVec3, name, value);
}

void ClipAniPlayer::setUniformVec4(const std::string& name, const tessel::Vec4& value) {
    setUniform(&tessel::ProgramState::setUniformVec4, name, value);
}

void ClipAniPlayer::setUniformMat4(const std::string& name, const tessel::Mat4& value) {
    setUniform(&tessel::ProgramState::setUniformMat4, name, value);
}

void ClipAniPlayer::setUniformTexture(const std::string& name, tessel::Texture* value) {
    setUniform(&tessel::ProgramState::setUniformTexture, name, value);
}

} // namespace cc
