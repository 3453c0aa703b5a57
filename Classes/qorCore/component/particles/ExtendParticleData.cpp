/*
 * Reads the value of a curve at a given time by linear interpolation, and remembers the segment so
 * that the next time within it needs no search.
 */
#include "qorCore/component/particles/ExtendParticleData.h"

#include <algorithm>

namespace cc {

float ExtendParticleData::TimeLineChecker::getTimeLineValue(float time, float total) {
    if (!line || line->points.empty())
        return 0;
    const auto& points = line->points;
    if (points.size() == 1 || (points.size() == 2 && points[0].value == points[1].value))
        return points[0].value;

    const float percent = total == 0 ? 0 : time * 100 / total;
    if (index < 1 || percent < points[index - 1].percent || percent >= points[index].percent) {
        // The search leaves out the first and the last point, so index ends up between 1 and size
        // - 1. With points (0, 10) and (50, 30), 25 percent gives 20.
        const auto after =
            std::find_if(points.begin() + 1, points.end() - 1,
                         [percent](const TimeLinePropertyData& point) { return point.percent > percent; });
        index = static_cast<int>(after - points.begin());
    }
    const TimeLinePropertyData& from = points[index - 1];
    const TimeLinePropertyData& to = points[index];
    if (to.percent == from.percent)
        return to.value;
    return from.value + (to.value - from.value) * (percent - from.percent) / (to.percent - from.percent);
}

} // namespace cc
