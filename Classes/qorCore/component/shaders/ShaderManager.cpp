/*
 * Turns shader names into program states through three caches: sources by name, programs by their
 * pair of source texts, and states by file name. A request looks for a kept state if it may, then
 * fetches the sources, then finds or compiles the program and makes a state on it.
 */
#include "qorCore/component/shaders/ShaderManager.h"

#include "qorCore/component/base/Lookup.h"
#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"
#include "tessel/render/Program.h"
#include "tessel/scene/Sprite.h"

const std::string& ShaderManager::getCachedShaderSource(const std::string& name) const {
    return cc::orEmpty(cc::findIn(sources, name));
}

// Replacing a source affects states made later: the new text leads to another program, while
// states already kept under the file name stay on the old one.
void ShaderManager::addShaderSource(const std::string& name, const std::string& source) {
    sources[name] = source;
}

tessel::ProgramState* ShaderManager::getCachedGLProgramState(const std::string& key) const {
    return cc::orEmpty(cc::findIn(states, key));
}

// The pointer stays valid while other sources are added, since a map does not move its elements.
// `makeState` relies on this when it is given two of them.
const std::string* ShaderManager::findSource(const std::string& file) {
    if (!checkShaderSourceCached(file)) {
        tessel::FileSystem& files = tessel::FileSystem::instance();
        if (files.isFileExist(file)) {
            addShaderSource(file, files.getStringFromFile(file));
        } else {
            tessel::noteMissing("file", file);
        }
    }
    return cc::findIn(sources, file);
}

tessel::ProgramState* ShaderManager::makeState(const std::string& key, const std::string* vertexSource,
                                               const std::string* fragmentSource, bool cache) {
    if (!vertexSource || !fragmentSource) {
        return nullptr;
    }
    // The key is the text, not the name, so two names with equal sources share one program.
    // Looking up a new pair inserts a null entry, which is filled just below.
    tessel::Ref<tessel::Program>& program = programs[{*vertexSource, *fragmentSource}];
    if (!program) {
        program = tessel::Program::create(*vertexSource, *fragmentSource);
    }
    tessel::ProgramState* state = tessel::ProgramState::create(program);
    if (cache) {
        addShaderProgramState(key, state);
    }
    return state;
}

tessel::ProgramState* ShaderManager::getOrCreateWithGLProgram(const std::string& vertexFile,
                                                              const std::string& fragmentFile, bool cache) {
    // The two names are simply joined: "a.vsh" and "b.fsh" are kept under "a.vshb.fsh".
    const std::string key = vertexFile + fragmentFile;
    if (cache && checkShaderGLProgramStateCached(key)) {
        return getCachedGLProgramState(key);
    }
    return makeState(key, findSource(vertexFile), findSource(fragmentFile), cache);
}

tessel::ProgramState* ShaderManager::getOrCreateWithGLProgram(const std::string& fragmentFile, bool cache) {
    if (cache && checkShaderGLProgramStateCached(fragmentFile)) {
        return getCachedGLProgramState(fragmentFile);
    }
    const std::string standard = tessel::Program::STANDARD_VERTEX_SHADER;
    return makeState(fragmentFile, &standard, findSource(fragmentFile), cache);
}

void ShaderManager::initGLProgram(tessel::Sprite* sprite, const std::string& fragmentFile) {
    // Asks for an uncached state, because sprites sharing one would overwrite each other's
    // uniforms.
    if (tessel::ProgramState* state = sprite ? getOrCreateWithGLProgram(fragmentFile, false) : nullptr) {
        sprite->setProgramState(state);
    }
}
