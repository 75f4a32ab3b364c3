#pragma once
#include <functional>
#include <string>

// Energy below 100 comes back 10 at a time every 300 seconds, measured from the moment stored under
// "ENERGY-RESTORE", so the time the game was closed counts too. The countdown runs in game time: the owner
// feeds it with update(deltaTime).
class CountDownEnergy {
  public:
    static constexpr int threshold = 100;
    static constexpr int interval = 300; // seconds
    static constexpr int amount = 10;
    static constexpr const char* restoreKey = "ENERGY-RESTORE";

    // The remaining time, "05:00"; hidden while no regeneration is pending.
    const std::string& countDownText() const { return countDownText_; }
    bool countDownTextShown() const { return countDownTextShown_; }

    // Settles the elapsed time and starts the countdown; runs on start and whenever the countdown ends.
    void checkEnergy();
    // Counts label down from start, one step per second of game time, then runs onFinish.
    void countDownCor(std::string& label, int start, std::function<void()> onFinish);

    void start() { checkEnergy(); }
    // Advances the countdown by deltaTime seconds of game time.
    void update(float deltaTime);
    // Leaving the screen stops the countdown; the next screen settles from the stored moment.
    void stop();
    bool isCounting() const { return label_ != nullptr; }

  private:
    std::string countDownText_;
    bool countDownTextShown_ = false;
    std::string* label_ = nullptr;
    int remaining_ = 0;
    float waited_ = 0.0f;
    std::function<void()> onFinish_;
};
