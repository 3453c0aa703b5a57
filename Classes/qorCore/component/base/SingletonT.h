#pragma once

namespace cc {

/// Gives a manager its one process-wide instance, made on first use and destroyed at exit.
/// A manager with a private constructor befriends this template.
template <class T>
class SingletonT {
public:
    static T& getInstance() {
        static T instance;
        return instance;
    }

    SingletonT(const SingletonT&) = delete;
    SingletonT& operator=(const SingletonT&) = delete;

protected:
    SingletonT() = default;
    ~SingletonT() = default;
};

} // namespace cc
