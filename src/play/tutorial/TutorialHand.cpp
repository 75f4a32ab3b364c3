/*
 * Puts the pointer on the side of the screen toward the trigger, judged afresh on each late
 * update. Wired parts win over the game manager's, so the pointer also works where no manager
 * exists. Once the pointer has hidden itself, nothing here shows it again.
 */
#include "play/tutorial/TutorialHand.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilder.h"
#include "play/hero/Hero.h"
#include "play/level/GameManager.h"

void TutorialHand::lateUpdate() {
    GameManager* gm = GameManager::current();
    GameObject* trigger = parts_.target ? parts_.target : gm ? gm->parts().boxGameStart : nullptr;
    const Transform* hero = parts_.walker            ? parts_.walker
                            : gm && gm->parts().hero ? &gm->parts().hero->transform()
                                                     : nullptr;
    // The first turn has begun (or there is nothing to walk to): the hint has done its work.
    if ((gm && gm->numGame() >= 1) || !trigger || !trigger->activeInHierarchy()) {
        gameObject().setActive(false);
        return;
    }
    // With no hero, or with both at the same x, it points right. A trigger at 12 and a hero at 15
    // give false, so the left place and sprite follow.
    pointsRight_ = !hero || trigger->transform().position().x >= hero->position().x;
    if (auto* rect = gameObject().getComponent<RectTransform>())
        rect->setAnchoredPosition(pointsRight_ ? rightPlace : leftPlace);
    if (auto* image = gameObject().getComponent<Image>())
        image->setSprite(pointsRight_ ? rightSprite : leftSprite);
}

TutorialHand& TutorialHand::build(GameObject& canvas) {
    Image& image = UIBuilder::image(canvas, "handGamePlay",
                                    RectTransformData::centeredAt(rightPlace.x, rightPlace.y, size.x, size.y),
                                    rightSprite);
    image.setRaycastTarget(false);
    auto& hand = image.gameObject().addComponent<TutorialHand>();
    // Starts hidden, so whoever builds it must activate it when the pointer is due.
    image.gameObject().setActive(false);
    return hand;
}
