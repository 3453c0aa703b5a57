#pragma once

#include "battle/bullets/BulletEmitterGroupM.h"
#include "battle/bullets/BulletEmitterM.h"
#include "qorCore/component/base/SingletonT.h"

#include <deque>
#include <map>
#include <string>

namespace qor {

/// Holds every emitter model and emitter-group model, read once while loading. Emitters and groups point into it.
class BulletManager : public cc::SingletonT<BulletManager> {
public:
    /// A missing file gives no models.
    bool initWithBin(const char* emitterFile, const char* groupFile);

    /// The first model of that name, or null.
    const BulletEmitterM* getEmitterM(const std::string& name) const;
    /// By position in the file; null when out of range.
    const BulletEmitterM* getEmitterM(int index) const;
    /// By position in the file; null when out of range or not complete.
    const BulletEmitterGroupM* getGroupM(int index) const;
    int getEmitterCount() const { return static_cast<int>(emitters.size()); }
    int getGroupCount() const { return static_cast<int>(groups.size()); }

private:
    void readEmitters(DataInputStreamEx& stream);
    BulletEmitterGroupM readGroup(DataInputStreamEx& stream) const;

    std::deque<BulletEmitterM> emitters;
    std::map<std::string, const BulletEmitterM*> emittersByName;
    std::deque<BulletEmitterGroupM> groups;
};

} // namespace qor
