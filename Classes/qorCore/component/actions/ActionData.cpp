/*
 * Reads parameter kinds through a checked lookup, so callers need no bounds test.
 */
#include "qorCore/component/actions/ActionData.h"

#include "qorCore/component/base/Lookup.h"

namespace cc {

int SourceActionType::operator[](int position) const {
    return valueOr(findAt(parameterKinds, position), -1);
}

} // namespace cc
