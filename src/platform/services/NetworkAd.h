#pragma once
#include <functional>
#include <string>

class GameObject;

// One ad object of the second ad network: made for a placement, registered with the scene object that owns
// it, loaded once, shown once, then disposed. Its events arrive on the main thread, in a later frame.
class NetworkAd {
  public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failed;
        std::function<void()> impression;
        std::function<void()> clicked;
        std::function<void()> closed;
        // The network's ad screen went away without being closed (the app was sent away meanwhile).
        std::function<void()> activityDestroyed;
        // Rewarded videos: the network's server confirmed the reward, or did not (or did not answer).
        std::function<void()> validated;
        std::function<void()> notValidated;
    };

    virtual ~NetworkAd() = default;

    virtual void registerWith(GameObject& owner) = 0;
    virtual void setHandlers(Handlers handlers) = 0;
    virtual void load() = 0;
    // Nothing happens unless it is loaded.
    virtual void show() = 0;
    // No event arrives afterwards.
    virtual void dispose() = 0;
};
