#pragma once

#include <functional>

namespace rh {

class Engine;
class Profile;
class ProfilesManager;

/// A view's subscription to its game's profile changes: from Listen until Stop (a view listens
/// while shown), each change runs the handler. Also the views' one way to the active profile.
class ProfileListener {
public:
    ProfileListener() = default;
    ProfileListener(const ProfileListener&) = delete;
    ProfileListener& operator=(const ProfileListener&) = delete;
    ~ProfileListener() { Stop(); }

    void Listen(Engine& engine, std::function<void()> onChange);
    void Stop();

    /// The engine's active profile once created, else nullptr.
    static Profile* ActiveProfile(Engine& engine);
    static ProfilesManager* Profiles(Engine& engine);

private:
    ProfilesManager* manager_ = nullptr;
    int id_ = -1;
};

}  // namespace rh
