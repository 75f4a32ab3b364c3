/*
 * Shows one page of the events screen and hides the others, giving the matching tab the "on"
 * sprite. Pages and tabs pair up by position, and an index outside the pages leaves everything as
 * it was.
 */
#include "ui/events/EventScreen.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void EventScreen::showTab(int index) {
    if (index < 0 || index >= static_cast<int>(parts_.pages.size())) return;
    current_ = index;
    for (size_t i = 0; i < parts_.pages.size(); ++i) {
        const bool on = static_cast<int>(i) == index;
        if (parts_.pages[i] != nullptr) parts_.pages[i]->setActive(on);
        if (i < parts_.tabs.size() && parts_.tabs[i] != nullptr)
            if (Image* face = parts_.tabs[i]->gameObject().getComponent<Image>())
                face->setSprite(on ? "ui/tab-on" : "ui/tab-off");
    }
}
