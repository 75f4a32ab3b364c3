#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class Enemy;

// Enemies free for reuse, kept across scene loads so levels reuse objects of the same kind.
// One instance; a second one destroys itself when it starts.
class EnemiesPooling : public Behaviour {
  public:
    std::vector<Enemy*> listEnemy;

    // The live pool, else one found in the loaded scenes; none when there is neither.
    static EnemiesPooling* current();
    // The pool, made on its own persistent object when there is none yet.
    static EnemiesPooling& ensure();

    // First pooled enemy of that kind, left in the pool; none when nothing matches.
    Enemy* getEnemy(const std::string& code) const;
    bool removeObj(Enemy* enemy);
    // Appends once; an enemy already pooled is not added twice.
    void addObj(Enemy* enemy);
    void disableAll();
    void resetItemDrop();

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:

  private:
    static EnemiesPooling* current_;
};
