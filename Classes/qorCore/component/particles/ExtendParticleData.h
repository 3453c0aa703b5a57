#pragma once

#include "tessel/render/BlendFunc.h"

#include <map>
#include <string>
#include <vector>

namespace cc {

/// Something that happens at a point of an emission pass, of a particle's life or of a path.
struct EventData {
    /// Which registered callback hears of it; a whole number.
    float type = 0;
    float percent = 0;
    std::string name;
    int value = 0;
    float floatValue = 0;
    std::string text;
};

/// The settings of one emitter, as the editor saved them. Nearly every number is a curve over time.
struct ExtendParticleData {
    /// Those marked run over a particle's life, all others over the emission pass. Colours are 0 to 255, in the
    /// order red, green, blue, alpha; angles are degrees.
    enum TimeLineType {
        EmissionCount,
        Life,
        LifeVariance,
        Angle,
        AngleVariance,
        GravityX,
        GravityY,
        Speed,
        SpeedVariance,
        SpeedPercent, // over life
        ZoneWidth,
        ZoneHeight,
        RadialAccel,
        RadialAccelVariance,
        TangentialAccel,
        TangentialAccelVariance,
        RadialAccelPercent,
        TangentialAccelPercent,
        StartRadius,
        StartRadiusVariance,
        EndRadius,
        EndRadiusVariance,
        DegreesPerSecond,
        DegreesPerSecondVariance,
        StartSize,
        StartSizeVariance,
        EndSize,
        EndSizeVariance,
        SizePercent, // over life
        StartWidth,
        StartWidthVariance,
        EndWidth,
        EndWidthVariance,
        WidthPercent, // over life
        StartHeight,
        StartHeightVariance,
        EndHeight,
        EndHeightVariance,
        HeightPercent, // over life
        StartSpin,
        StartSpinVariance,
        EndSpin,
        EndSpinVariance,
        StartColor = 43,
        StartColorVariance = 47,
        EndColor = 51,
        EndColorVariance = 55,
        StartRotation = 59,
        StartRotationVariance,
        AlphaOverLife, // over life
        SpreadHalfAngle,
        SpreadJitter,
        TurnOverLife, // over life
        BurstInterval,
        TimeLineCount,
    };

    enum ZoneShape { RectangleZone, EllipseZone, CustomZone };
    /// Any other position type keeps the particles with the emitter.
    enum PositionType { Free, Relative };
    enum ColorMode { FadeAll, FadeNothing, FadeAlpha, FadeRgb };

    struct TimeLinePropertyData {
        float percent = 0;
        float value = 0;
    };

    struct TimeLine {
        std::vector<TimeLinePropertyData> points;
        float rangeLow = 0;
        float rangeHigh = 0;
    };

    /// Reads one time line, and remembers the segment that it last read.
    class TimeLineChecker {
    public:
        TimeLineChecker() = default;
        explicit TimeLineChecker(const TimeLine* line) : line(line) {}

        bool isBound() const { return line != nullptr; }
        /// 0 without a time line. Beyond the last point the last segment goes on.
        float getTimeLineValue(float time, float total);

    private:
        const TimeLine* line = nullptr;
        /// The point that ends the segment.
        int index = -1;
    };

    /// 0 is the gravity mode, any other the radius mode.
    int emitterMode = 0;
    int createZoneShape = RectangleZone;
    int positionType = Free;
    int colorMode = FadeAll;
    bool createZoneOutline = false;
    bool shareStartColor = false;
    bool shareStartSize = false;
    bool keepStartSize = false;
    bool childInheritAngle = false;
    bool childInheritSpeed = false;
    bool childInheritColor = false;
    bool spreadEmission = false;
    /// Seconds of one emission pass.
    float duration = 1;
    bool loopForever = true;
    bool rotationIsDir = false;
    bool separateSizeXY = false;
    bool autoRemoveOnFinish = false;
    bool emitByRate = true;
    int loopCount = 1;
    int totalParticles = 20;
    std::string name;
    /// The names of the group, the layer and the emitters down to this one, joined by backslashes.
    std::string namePath;
    tessel::BlendFunc blend;
    /// An image, or a frame of the packed atlas.
    std::string textureFile;
    std::string packedName;
    std::string groupOnDeath;
    std::string createZoneName;
    std::string dynamicTextureName;
    std::string pathName;
    std::map<int, TimeLine> timeLines;
    /// Both in rising order of percent.
    std::vector<EventData> emitterEvents;
    std::vector<EventData> particleEvents;
};

/// Between the names of a name path.
inline constexpr const char* NAME_PATH_SEPARATOR = "\\";

} // namespace cc
