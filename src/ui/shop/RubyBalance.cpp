/*
 * Polls the player's ruby each update and rewrites the text only when the number changed; shown_
 * starts at -1 so that a balance of 0 is written too.
 */
#include "ui/shop/RubyBalance.h"

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/ui/Text.h"

void RubyBalance::update() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || holder->playerData() == nullptr || text_ == nullptr) return;
    const int ruby = holder->playerData()->ruby();
    if (ruby == shown_) return;
    shown_ = ruby;
    text_->setText(std::to_string(ruby));
}
