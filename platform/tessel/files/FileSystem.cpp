/*
 * Turns the names of game files into paths on disk, reads whole files within a size limit and
 * remembers why a file was refused. The folders and refusals live in one process-wide record
 * beside the current FileSystem, so replacing the object leaves them in place. A read resolves the
 * name first and then goes through one template that serves both bytes and text.
 */
#include "tessel/files/FileSystem.h"

#include "tessel/base/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace tessel {

namespace {

namespace fs = std::filesystem;

struct Shared {
    std::unique_ptr<FileSystem> current = std::make_unique<FileSystem>();
    std::string dataFolder;
    std::string writablePath;
    std::map<std::string, std::string> refusals;
};

/// Never destroyed, so that it outlives every singleton that reads through it.
Shared& shared() {
    static auto* instance = new Shared;
    return *instance;
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

// The size is checked before the buffer is made, so an oversized file costs no memory. A size that
// cannot be had, like a read that falls short, ends in the missing note.
template <class Container>
Container readWhole(const std::string& fullPath, const std::string& name, std::uintmax_t limit) {
    std::error_code error;
    const auto size = fs::file_size(fullPath, error);
    if (!error && size > limit) {
        FileSystem::refuse(name, name + " has " + std::to_string(size) + " bytes, over the limit of " +
                                     std::to_string(limit) + ", and is refused");
        return {};
    }
    if (!error) {
        Container content(size, {});
        std::ifstream file{fullPath, std::ios::binary};
        if (file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size)))
            return content;
    }
    noteMissing("file", name);
    return {};
}

} // namespace

FileSystem& FileSystem::instance() {
    return *shared().current;
}

void FileSystem::replace(std::unique_ptr<FileSystem> replacement) {
    // Destroys the former object, so a reference taken from instance() earlier must not be used
    // afterwards. The replacement must not be null, since instance() dereferences it.
    shared().current = std::move(replacement);
}

void FileSystem::setDataFolder(std::string folder) {
    shared().dataFolder = withSlash(std::move(folder));
    // Refusals are kept by relative path, and the same path may name another file in the new
    // folder.
    shared().refusals.clear();
}

void FileSystem::setWritablePath(std::string folder) {
    // Absolute, so that a path made from it is never taken for a file of the data pack.
    std::error_code error;
    shared().writablePath = folder.empty() ? folder : withSlash(fs::absolute(folder, error).string());
}

const std::string& FileSystem::getWritablePath() {
    return shared().writablePath;
}

Bytes FileSystem::getDataFromFile(const std::string& path, std::uintmax_t limit) {
    return readWhole<Bytes>(fullPathForFilename(path), path, limit);
}

std::string FileSystem::getStringFromFile(const std::string& path, std::uintmax_t limit) {
    return readWhole<std::string>(fullPathForFilename(path), path, limit);
}

void FileSystem::refuse(const std::string& path, const std::string& line) {
    log("%s", line.c_str());
    shared().refusals.insert_or_assign(path, line);
}

std::string FileSystem::refusalOf(const std::string& path) {
    const auto found = shared().refusals.find(path);
    return found == shared().refusals.end() ? std::string{} : found->second;
}

bool FileSystem::isFileExist(const std::string& path) const {
    std::error_code error;
    return fs::is_regular_file(fullPathForFilename(path), error);
}

std::string FileSystem::fullPathForFilename(const std::string& path) const {
    if (path.empty() || path.starts_with('/'))
        return path;
    if (path.find("..") == std::string::npos)
        return shared().dataFolder + path;
    // Folds the text without asking the disk: "a/../b" becomes "b" and stays inside, while
    // "a/../../b" becomes "../b" and is turned down. A name such as "a..b" also comes this way and
    // is kept.
    const fs::path normal = fs::path{path}.lexically_normal();
    return *normal.begin() == ".." ? std::string{} : shared().dataFolder + normal.string();
}

std::string pathBeside(const std::string& file, const std::string& name) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the name comes back alone.
    return file.substr(0, file.rfind('/') + 1) + name;
}

} // namespace tessel
