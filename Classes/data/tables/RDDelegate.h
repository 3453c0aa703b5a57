#pragma once

namespace qor {

/// What the registry knows of a table: it can be told to read its rows from the table store.
class RDDelegate {
public:
    virtual ~RDDelegate() = default;
    virtual bool init() = 0;
};

} // namespace qor
