#include "ui/skills/CountDownEnergyUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void CountDownEnergyUI::start() {
    started_ = true;
    check();
}

void CountDownEnergyUI::onEnable() {
    // Energy spent while the screen stays open (it was full, so nothing counted): start counting now
    // rather than at the next screen, so the time in between is not lost.
    energyListener_ = CounterFather::addListener(CounterFather::Kind::Energy, [this] {
        if (started_ && !countDown_.isCounting()) check();
    });
    // Shown again after a hide: settle what passed meanwhile and count on (start only runs once).
    if (started_) check();
}

void CountDownEnergyUI::update() {
    // A countdown that ends settles by itself; its energy notification must not settle again.
    checking_ = true;
    countDown_.update(Time::deltaTime());
    checking_ = false;
    show();
}

void CountDownEnergyUI::onDisable() {
    CounterFather::removeListener(CounterFather::Kind::Energy, energyListener_);
    energyListener_ = 0;
    countDown_.stop();
}

void CountDownEnergyUI::check() {
    if (checking_) return;
    checking_ = true;
    countDown_.checkEnergy();
    checking_ = false;
    show();
}

void CountDownEnergyUI::show() {
    if (parts_.countDownText == nullptr) return;
    parts_.countDownText->setText(countDown_.countDownText());
    parts_.countDownText->gameObject().setActive(countDown_.countDownTextShown());
}
