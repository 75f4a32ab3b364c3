#pragma once
#include <string>

#include "model/data/NextLevelRequest.h"
#include "model/data/TutorialManager.h"
#include "model/level/TutorialData.h"
#include "platform/ui/UIRaycaster.h"
#include "ui/MenuFixture.h"
#include "ui/menucontroller/UIController.h"

// The menu of a named player (the name entry is done), with presses that go where a pointer would.
class TourTest : public MenuTest {
  public:
    using Type = TutorialManager::Type;

    void SetUp() override {
        player().setName("Rin");
        reopen();
    }
    // The menu opened again, as when coming back from a level.
    void reopen() {
        SceneManager::loadScene("MainMenu");
        t.advance(0.1f);
    }
    TutorialManager& tours() {
        TutorialManager* m = TutorialManager::current();
        if (m == nullptr) throw std::logic_error("no tours");
        return *m;
    }
    TutorialData& record() { return *t.holder().tutorialData(); }
    bool done(Type type) {
        for (const TutorialData::Tutorial& e : record().tutorials)
            if (e.type == static_cast<int>(type)) return e.status != 0;
        return false;
    }
    // A press at the centre of the widget, through the raycaster: reaches it only if nothing covers it.
    bool tap(const std::string& path) {
        GameObject* obj = &find<RectTransform>(path).gameObject();
        const bool ran = UIRaycaster::clickAt(RectTransform::rectOf(*obj).center());
        t.engine().stepFixed();
        return ran;
    }
    std::string bubble() { return text("TutorialCanvas/Guide/Message/Text"); }
};
