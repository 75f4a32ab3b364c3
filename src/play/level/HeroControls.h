#pragma once

class GameManager;

// The player's controls over the hero: walking left and right, the jump and attack holds, and the keyboard
// that does the same. Owned by the level controller; nothing acts while the level is paused or over.
class HeroControls {
  public:
    explicit HeroControls(GameManager& level) : level_(level) {}

    void moveLeft();
    void moveRight();
    void idle();
    void jump();
    void jumpUp();
    void attackDown();
    void attackUp();

    // The keys of this frame; under the pause window only a released hold is let through.
    void readKeys(bool paused);

    // -1 left, 0 none, 1 right: the way the player last asked to walk.
    int joytickArrow() const { return joytickArrow_; }

  private:
    bool levelRunning() const;

    GameManager& level_;
    int joytickArrow_ = 0;
};
