#pragma once
#include <string>

#include "model/items/CommonItem.h"
#include "platform/store/RecordJson.h"

// One daily mission of the design table: the event code it counts, its goal and its gift.
class Mission {
  public:
    std::string code;
    std::string detail; // "#VALUE" stands for the goal
    std::string icon;
    int number = 0; // goal
    Common::Item gift;

    void fields(RecordFields& f) {
        f("code", code);
        f("detail", detail);
        f("icon", icon);
        f("number", number);
        f("gift", gift);
    }

    std::string getDetail() const;

    // Every "#VALUE" of text replaced by value in decimal.
    static std::string replaceValue(const std::string& text, int value);
};
