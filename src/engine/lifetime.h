#pragma once

#include <memory>

namespace kestrune {

/// Marks how long the tweens, timers, bodies and handlers of an owner may act.
/// They keep a Watch, so none of them has to be unregistered when the owner goes.
class Lifetime {
public:
    class Watch {
    public:
        Watch() = default;
        bool alive() const { return !token_.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(const std::shared_ptr<char>& token) : token_(token) {}
        std::weak_ptr<char> token_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return Watch(token_); }
    bool alive() const { return token_ != nullptr; }
    void end() { token_.reset(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

/// A pointer to a display object that turns null when the object is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(&object), watch_(object.watch()) {}

    T* get() const { return watch_.alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return watch_.alive(); }

private:
    T* object_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace kestrune
