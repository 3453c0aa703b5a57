#pragma once

#include <map>
#include <string>

namespace desktop {

/// What the desktop host answers, by the name of the method or of the remote setting. docs/settings.md lists them.
class HostAnswers {
public:
    HostAnswers();

    /// Throws `StartError` for an unknown name, or an answer of the wrong kind.
    void set(const std::string& name, const std::string& answer);

    /// Empty, false or 0 for an unknown name.
    std::string text(const std::string& name) const;
    bool flag(const std::string& name) const { return text(name) == "true"; }
    float number(const std::string& name) const;
    /// The request of that name is never answered.
    bool isSilent(const std::string& name) const { return text(name) == "none"; }

private:
    std::map<std::string, std::string> answers;
};

} // namespace desktop
