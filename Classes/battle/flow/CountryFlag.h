#pragma once

#include <string>

namespace cc {
class UIBase;
}

namespace qor {

enum class FlagSize { Natural, FitHolder };

/// Replaces what the holder shows by a country's flag. A country that the pack has no flag for gets the world's, "WW".
/// The holder may be null.
void showCountryFlag(cc::UIBase* holder, const std::string& country, FlagSize size = FlagSize::Natural);

} // namespace qor
