#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class Enemies;

// Enemies free for reuse, kept across scene loads so levels reuse objects of the same kind.
// One instance; a second one destroys itself when it starts.
class EnemiesPooling : public Behaviour {
  public:
    std::vector<Enemies*> listEnemy;

    // The live pool, else one found in the loaded scenes; none when there is neither.
    static EnemiesPooling* instance();
    // The pool, made on its own persistent object when there is none yet.
    static EnemiesPooling& ensure();

    // First pooled enemy of that kind, left in the pool; none when nothing matches.
    Enemies* getEnemy(const std::string& code) const;
    bool removeObj(Enemies* enemy);
    // Appends once; an enemy already pooled is not added twice.
    void addObj(Enemies* enemy);
    void disableAll();
    void resetItemDrop();

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    static EnemiesPooling* instance_;
};
