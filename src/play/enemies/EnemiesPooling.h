#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"

class Enemy;

// Enemies free for reuse, kept across scene loads so levels reuse objects of the same kind.
// One instance; a second one destroys itself when it starts.
class EnemiesPooling : public Behaviour {
  public:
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
    // The pooled enemies, oldest first.
    const std::vector<Enemy*>& listEnemy() const { return listEnemy_; }

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    std::vector<Enemy*> listEnemy_;

    static Current<EnemiesPooling> current_;
};
