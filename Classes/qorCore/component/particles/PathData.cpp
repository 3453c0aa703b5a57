/*
 * Parses the editor's text form of a path. Points are split at "|", their fields at "&", and the
 * last field holds the events, split at "#". Field counts are checked before reading, because
 * TextFields hands out fields in order without a bounds check.
 */
#include "qorCore/component/particles/PathData.h"

#include "qorCore/component/tools/Tools.h"

namespace cc {

namespace {

// The 47 values that readValues takes, plus the events text: 4 for the move, 18 for three vectors,
// 9 each for rotate and scale, 7 for skew.
constexpr std::size_t FIELDS_OF_A_POINT = 48;
constexpr std::size_t FIELDS_OF_AN_EVENT = 5;

struct TextFields {
    std::vector<std::string> fields;
    std::size_t position = 0;

    const std::string& text() { return fields[position++]; }
    int whole() { return Tools::toInt(text()); }
    float decimal() { return Tools::toFloat(text()); }
    bool flag() { return whole() == 1; }
};

std::vector<EventData> parseEvents(const std::string& text) {
    TextFields source{Tools::split(text, "#")};
    std::vector<EventData> events;
    // Ten fields give two events, while seven give none at all. The braces evaluate their reads
    // from left to right, which keeps the fields in step.
    while (source.fields.size() % FIELDS_OF_AN_EVENT == 0 && source.position < source.fields.size())
        events.push_back({.type = static_cast<float>(source.whole()),
                          .name = source.text(),
                          .value = source.whole(),
                          .floatValue = source.decimal(),
                          .text = source.text()});
    return events;
}

} // namespace

void PathData::parseStringToPathPointData(const std::string& text) {
    points.clear();
    for (const std::string& pointText : Tools::split(text, "|")) {
        TextFields source{Tools::split(pointText, "&")};
        if (source.fields.size() != FIELDS_OF_A_POINT)
            continue;
        PathPointData& point = points.emplace_back();
        point.readValues(source);
        point.events = parseEvents(source.text());
    }
}

} // namespace cc
