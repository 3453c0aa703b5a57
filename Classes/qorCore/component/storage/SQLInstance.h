#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <memory>

namespace cc {

class SQLite;

/// The one connection to the game's database in the writable folder, opened on first use.
class SQLInstance : public SingletonT<SQLInstance> {
public:
    SQLInstance();

    const std::shared_ptr<SQLite>& getConnection() const { return connection; }

private:
    std::shared_ptr<SQLite> connection;
};

} // namespace cc
