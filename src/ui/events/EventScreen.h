#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class Button;
class GameObject;
class Image;

// The events screen: a tab per kind of gift, one page shown at a time. It opens on the login calendar.
class EventScreen : public Behaviour {
  public:
    struct Parts {
        std::vector<Button*> tabs;
        std::vector<GameObject*> pages;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    int currentTab() const { return current_; }

    void onEnable() override { showTab(0); }
    void showTab(int index);

  private:
    Parts parts_;
    int current_ = 0;
};
