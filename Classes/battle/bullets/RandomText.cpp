/*
 * Splits the text at the plus sign into a base and a spread, and draws around a current value.
 */
#include "battle/bullets/RandomText.h"

#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {

RandomText::RandomText(const std::string& text) {
    const std::size_t plus = text.find('+');
    middle = cc::Tools::toInt(text.substr(0, plus));
    if (plus != std::string::npos)
        spread = cc::Tools::toInt(text.substr(plus + 1));
}

float RandomText::vary(float current) const {
    if (spread == 0)
        return current;
    // Current 12 with spread 3 draws from 9 to 14. The doubling saturates instead of overflowing.
    return current - static_cast<float>(spread) + static_cast<float>(Tools::nextValue(saturatingAdd(spread, spread)));
}

} // namespace qor
