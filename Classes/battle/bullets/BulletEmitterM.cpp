/*
 * Reads one emitter record from the bullet file into a model. The fields carry no tags, so the
 * order of the reads is the file format: moving, adding or dropping one shifts everything read
 * after it. Fields with a random spread are kept as text objects and turned into numbers each time
 * a getter asks, with whole-number getters going through wholeValue.
 */
#include "battle/bullets/BulletEmitterM.h"

#include "battle/bullets/BulletFile.h"
#include "data/util/Arithmetic.h"

namespace qor {
namespace {

constexpr const char* IMAGE_FOLDER = "bullets/";
constexpr int EFFECT_BITS = 8;

float readTenths(DataInputStreamEx& stream) {
    return static_cast<float>(stream.readShort()) / 10;
}

// "shot.png" becomes "bullets/shot.png". A name that already holds the folder stays as it is, and
// so does an empty one, which Laser takes to mean no picture.
std::string readImageName(DataInputStreamEx& stream) {
    const std::string name = stream.readUTF();
    return name.empty() || name.find(IMAGE_FOLDER) != std::string::npos ? name : IMAGE_FOLDER + name;
}

// Lists the numbers of the set bits in rising order: a mask of 5 gives 0 and 2. Bits from 8 upward
// are dropped.
std::vector<int> readEffectMask(DataInputStreamEx& stream) {
    const int mask = stream.readInt();
    std::vector<int> effects;
    for (int bit = 0; bit < EFFECT_BITS; ++bit) {
        if (mask & (1 << bit))
            effects.push_back(bit);
    }
    return effects;
}

} // namespace

BulletEmitterM BulletEmitterM::read(DataInputStreamEx& stream) {
    BulletEmitterM model;
    model.animationFile = stream.readUTF();
    model.animationAction = stream.readShort();
    // The clip name is in the file even when there is no action; clearing it lets an empty name
    // stand for no body.
    if (model.animationAction == NO_ACTION)
        model.animationFile.clear();
    // A delay of 0 or less becomes 1 frame.
    model.firstWaveDelay = std::max<int>(stream.readShort(), 1);
    model.lifeOrHp = stream.readInt();
    model.editorNumbers = readNumberList(stream);
    model.flags = stream.readShort();
    model.kind = static_cast<BulletKind>(stream.readShort());
    model.bulletImage = readImageName(stream);
    model.bulletDeathEffects = readNumberList(stream);
    model.attack = stream.readShort();
    // The cast undoes the sign of the short: 40000 is read as -25536 and comes back as 40000.
    model.startOffsetAngle = static_cast<std::uint16_t>(stream.readShort());
    model.startDistance = stream.readShort();
    model.shotsPerFire = RandomText(stream.readUTF());
    model.beginAngle = RandomText(stream.readUTF());
    model.angleRange = RandomText(stream.readUTF());
    model.waveCount = stream.readShort();
    model.waveInterval = RandomText(stream.readUTF());
    model.bulletsPerWave = RandomText(stream.readUTF());
    model.bulletInterval = RandomText(stream.readUTF());
    model.imageInfoId = stream.readShort();
    model.bulletLife = RandomText(stream.readUTF());
    model.speed = RandomText(stream.readUTF());
    model.targetSpeed = readTenths(stream);
    model.planePause = stream.readShort();
    model.speedStepInterval = stream.readShort();
    model.speedStep = readTenths(stream);
    model.scaleX = cc::Tools::toFloat(stream.readUTF());
    model.scaleY = cc::Tools::toFloat(stream.readUTF());
    model.color = static_cast<std::uint32_t>(stream.readInt());
    model.bulletEffects = readEffectMask(stream);
    model.deathSound = stream.readUTF();
    model.fireAction = stream.readShort();
    model.reserved = stream.readShort();
    model.emitEffectAction = stream.readShort();
    model.fireSound = readTextList(stream);
    return model;
}

// The spread is applied in floating point and the fraction is cut off afterwards, so 7.9 gives 7.
int BulletEmitterM::wholeValue(int current, const RandomText& text) {
    return truncateToInt(getRandomValue(static_cast<float>(current), text));
}

} // namespace qor
