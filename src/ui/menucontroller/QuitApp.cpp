/*
 * Chooses between the rating and the goodbye variant whenever the dialog is enabled, and hands its
 * buttons on to UIController. Without a controller, cancel hides the dialog itself.
 */
#include "ui/menucontroller/QuitApp.h"

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/menucontroller/UIController.h"
#include "ui/popups/RateUs.h"

void QuitApp::onEnable() {
    DataHolder* holder = DataHolder::current();
    // Missing player data counts as not rated, so the dialog then asks for a rating.
    const bool rated = holder && holder->playerData() && holder->playerData()->clickedRate();
    for (GameObject* obj : parts_.rateObjs)
        if (obj) obj->setActive(!rated);
    for (GameObject* obj : parts_.quitObjs)
        if (obj) obj->setActive(rated);
    if (parts_.messageTxt) parts_.messageTxt->setText(rated ? quitString : rateString);
}

void QuitApp::rate() {
    // The dialog closes first, so the rating popup does not open behind or beside it.
    cancel();
    if (RateUs* popup = RateUs::current()) popup->onShowEveryWhere();
}

void QuitApp::quit() {
    if (UIController* ui = UIController::current()) ui->onQuit();
}

void QuitApp::cancel() {
    if (UIController* ui = UIController::current())
        ui->onCancelQuit();
    else
        gameObject().setActive(false);
}
