#include "desktop/DesktopGame.h"

#include "app/AppDelegate.h"
#include "app/scenes/PreloadScene.h"
#include "desktop/SaveLock.h"
#include "desktop/Settings.h"
#include "desktop/StartError.h"
#include "server/StandInServer.h"
#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"
#include "tessel/loop/Director.h"
#include "tessel/storage/KeyValueStore.h"
#include "tessel/text/OutlineFont.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

/// Without these the game could not show a single screen.
constexpr std::array VITAL_FILES{"gamedata.bin", "UI/uiform.bin", "UI/uicontrol.bin"};

/// Where the stand-in server has what an empty setting would name.
constexpr std::pair<std::string GameSettings::*, const char*> STAND_IN_PATHS[]{
    {&GameSettings::analyticsUrl, "/api/Dot/"}, {&GameSettings::rankUrl, ""},
    {&GameSettings::serviceUrl, "/"},           {&GameSettings::challengeUrl, "/"},
    {&GameSettings::countryUrl, "/country"},    {&GameSettings::socialPage, "/pages/social"},
    {&GameSettings::termsPage, "/pages/terms"}, {&GameSettings::privacyPage, "/pages/privacy"},
    {&GameSettings::titlePage, "/pages/title"},
};

/// The readers' own lines are held back, so that the player reads only the one that says why the game stops.
template <typename Read>
auto silently(Read read) {
    auto sink = tessel::setLogSink([](std::string_view) {});
    const auto result = read();
    tessel::setLogSink(std::move(sink));
    return result;
}

/// Every text needs it, for the characters that the pack's own fonts lack.
void useFont(const fs::path& file) {
    tessel::OutlineFont::setSystemFile(file.string());
    if (silently(tessel::OutlineFont::system))
        return;
    if (file.empty())
        throw StartError{"There is no font for the texts: install fonts-wqy-microhei, or name a font file as "
                         "\"font\" under \"desktop\" in the settings."};
    throw StartError{"The font " + file.string() + " cannot be read; the settings may name another."};
}

void useDataFolder(const fs::path& folder) {
    tessel::FileSystem::setDataFolder(folder);
    const auto& files = tessel::FileSystem::instance();
    for (const std::string name : VITAL_FILES)
        if (!files.isFileExist(name) && !files.isFileExist(name + ".meta"))
            throw StartError{folder.string() + " is not a data pack: it has no " + name + "."};
    const auto unusable = silently(qor::PreloadScene::findUnusableLayout);
    if (!unusable)
        return;
    const std::string file = unusable->file, form = unusable->form;
    if (unusable->control)
        throw StartError{folder.string() + " is not a data pack: its " + file + " has no \"" + unusable->control +
                         "\" in the form \"" + form + "\", without which the game goes no further."};
    // A file refused for its size or its nesting says so, and anything else about it is damage.
    if (const std::string refusal = tessel::FileSystem::refusalOf(file); !refusal.empty())
        throw StartError{folder.string() + " is not a data pack: " + refusal + "."};
    throw StartError{folder.string() + " is not a data pack: its " + file + " is damaged or has no form \"" + form +
                     "\"."};
}

std::string cannotMake(const fs::path& folder, const std::string& reason) {
    return "Cannot make the save folder " + folder.string() + ": " + reason + ".";
}

/// A symbolic link on the way that leads nowhere would be taken for a file that is in the way.
void checkLink(const fs::path& folder, const fs::path& there) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(there, error)))
        return;
    const fs::path target = fs::read_symlink(there, error);
    if (fs::status(there, error).type() != fs::file_type::not_found)
        throw StartError{
            cannotMake(folder, there.string() + " is a symbolic link that cannot be followed: " + error.message())};
    throw StartError{
        cannotMake(folder, there.string() + " is a symbolic link to " + target.string() + ", which is not there")};
}

/// A save folder that could not be made is found without making one: the nearest folder that is there is no folder,
/// or the save's path would be too long.
void checkSaveFolder(const fs::path& folder) {
    if (const auto tooLong = tessel::KeyValueStore::pathTooLong(folder / tessel::KeyValueStore::FILE_NAME))
        throw StartError{cannotMake(folder, "its save's path would be " + *tooLong)};
    std::error_code error;
    fs::path there = fs::absolute(folder, error);
    while (!fs::exists(there, error) && there.has_relative_path()) {
        checkLink(folder, there);
        there = there.parent_path();
    }
    if (!fs::is_directory(there, error))
        throw StartError{cannotMake(folder, there.string() + " is not a folder")};
}

Settings readSettings(const Options& options) {
    if (!options.settingsFile.empty())
        return Settings::read(options.settingsFile);
    std::error_code error;
    const fs::path usual = options.saveFolder / "settings.json";
    return fs::exists(usual, error) ? Settings::read(usual) : Settings{};
}

} // namespace

DesktopGame::DesktopGame(const Options& options, const std::function<void()>& beforeWriting) {
    useDataFolder(options.dataFolder);
    Settings settings = readSettings(options);
    useFont(settings.font);
    checkSaveFolder(options.saveFolder);
    if (beforeWriting)
        beforeWriting();
    useSaveFolder(options.saveFolder);
    serveMissingAddresses(settings, options.saveFolder);
    GameSettings::current() = settings.game;
    host = std::make_shared<DesktopHost>(std::move(settings.host));
    Host::install(host);
}

void DesktopGame::useSaveFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw StartError{cannotMake(folder, error.message())};
    saveLock = std::make_unique<SaveLock>(folder);
    tessel::FileSystem::setWritablePath(folder);
    // The store's own lines are held back, so that a save that cannot be opened is told of in one.
    std::vector<std::string> lines;
    auto sink = tessel::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    const bool opened = tessel::KeyValueStore::instance().open(folder / tessel::KeyValueStore::FILE_NAME);
    tessel::setLogSink(std::move(sink));
    if (!opened)
        throw StartError{lines.back() + "; --save-dir chooses another folder."};
    for (const std::string& line : lines)
        tessel::log("%s", line.c_str());
}

void DesktopGame::serveMissingAddresses(Settings& settings, const fs::path& saveFolder) {
    const auto addressOf = [&](const char* path) {
        if (!standIn)
            standIn = std::make_unique<server::StandInServer>(saveFolder, settings.game.tokenWord);
        return standIn->getAddress().empty() ? "" : standIn->getAddress() + path;
    };
    for (const auto& [setting, path] : STAND_IN_PATHS)
        if ((settings.game.*setting).empty())
            settings.game.*setting = addressOf(path);
    if (settings.host.text("storePage").empty())
        settings.host.set("storePage", addressOf("/pages/store"));
}

bool DesktopGame::finish() {
    if (std::exchange(finished, true))
        return saved;
    tessel::Director::instance().shutDown();
    AppDelegate::uninstall();
    Host::install(nullptr);
    saved = tessel::KeyValueStore::instance().close();
    return saved;
}

DesktopGame::~DesktopGame() {
    finish();
}

} // namespace desktop
