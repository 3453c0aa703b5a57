#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "tessel/render/ProgramState.h"

#include <map>
#include <string>
#include <utility>

namespace tessel {
class Sprite;
}

/// Builds shaders from files of the data pack. Each file is read, and each program compiled, only once.
/// A missing file gives null and is looked for again the next time.
class ShaderManager : public cc::SingletonT<ShaderManager> {
public:
    bool checkShaderSourceCached(const std::string& name) const { return sources.contains(name); }
    const std::string& getCachedShaderSource(const std::string& name) const;
    /// From now on `name` is this source, whether or not there is such a file.
    void addShaderSource(const std::string& name, const std::string& source);

    bool checkShaderGLProgramStateCached(const std::string& key) const { return states.contains(key); }
    tessel::ProgramState* getCachedGLProgramState(const std::string& key) const;
    void addShaderProgramState(const std::string& key, tessel::ProgramState* state) { states[key] = state; }

    /// Each call gives a new state, with uniforms of its own, unless `cache` asks for the one kept under the file
    /// names.
    tessel::ProgramState* getOrCreateWithGLProgram(const std::string& vertexFile, const std::string& fragmentFile,
                                                   bool cache);
    /// The same with the standard vertex shader.
    tessel::ProgramState* getOrCreateWithGLProgram(const std::string& fragmentFile, bool cache);

    /// Gives the sprite a new state of that shader; without the file it keeps the one it has.
    void initGLProgram(tessel::Sprite* sprite, const std::string& fragmentFile);

private:
    const std::string* findSource(const std::string& file);
    tessel::ProgramState* makeState(const std::string& key, const std::string* vertexSource,
                                    const std::string* fragmentSource, bool cache);

    std::map<std::string, std::string> sources;
    std::map<std::pair<std::string, std::string>, tessel::Ref<tessel::Program>> programs; ///< By their two sources.
    std::map<std::string, tessel::Ref<tessel::ProgramState>> states;
};
