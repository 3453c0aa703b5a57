/*
 * Builds a temporary tree of font files, points three environment variables into it and checks
 * which path findSystemFile returns. The environment belongs to the whole process, so Variable
 * objects hold the settings for the span of one case. Their destructors put the old values back
 * before the next case starts.
 */
#include "tessel/text/OutlineFont.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

/// Sets a variable of the environment, or clears it for none, until it goes.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : name(name) {
        // The old value is copied before set runs, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name))
            before = old;
        set(value);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { set(before); }

private:
    void set(const std::optional<std::string>& value) const {
        // No value removes the name, while an empty string leaves it set but empty; the cases
        // below use both.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    const char* name;
    std::optional<std::string> before;
};

TEST(SystemFont, IsFoundAmongTheUsersFontsAndThenTheSystemsAsTheBaseDirectoriesSay) {
    const support::TempFolder folder;
    const std::string root = folder.path().string();
    const std::string own = root + "/data/fonts/mine/wqy-microhei.ttc";
    const std::string homes = root + "/home/.local/share/fonts/wqy-microhei.ttc";
    const std::string shared = root + "/shared/fonts/truetype/wqy/wqy-microhei.ttc";
    for (const std::string& file : {own, homes, shared})
        support::writeFile(file, "a font");
    support::writeFile(root + "/other/fonts/wqy-microhei.ttc/inside", "a folder of that name is no font");

    const std::nullopt_t none = std::nullopt;
    // In the third case the relative entries are passed over, so the search falls back to the
    // folder under HOME. In the last one a folder bears the font's name, and the result is an
    // empty string.
    for (const auto& [home, dataHome, dataDirs, found] :
         {std::tuple<std::optional<std::string>, std::optional<std::string>, std::optional<std::string>, std::string>{
              root + "/home", root + "/data", root + "/shared", own},
          {root + "/home", none, root + "/shared", homes},
          {root + "/home", "relative", "relative:" + root + "/other:" + root + "/shared", homes},
          {none, "", root + "/nowhere:" + root + "/shared", shared},
          {none, none, root + "/other", ""}}) {
        const Variable homeVariable{"HOME", home}, dataHomeVariable{"XDG_DATA_HOME", dataHome},
            dataDirsVariable{"XDG_DATA_DIRS", dataDirs};
        EXPECT_EQ(tessel::OutlineFont::findSystemFile(), found) << home.value_or("-") << " " << dataHome.value_or("-");
    }
}

} // namespace
