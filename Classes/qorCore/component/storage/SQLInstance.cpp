/*
 * Opens "qolGame.db" when the singleton is built; the connection object exists even if opening
 * fails.
 */
#include "qorCore/component/storage/SQLInstance.h"

#include "qorCore/component/storage/SQLite.h"
#include "tessel/files/FileSystem.h"

namespace cc {

SQLInstance::SQLInstance() : connection(std::make_shared<SQLite>()) {
    connection->open(tessel::FileSystem::getWritablePath() + "qolGame.db");
}

} // namespace cc
