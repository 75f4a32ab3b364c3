#pragma once
#include <functional>
#include <map>
#include <string>

// The full-inventory notice of a menu scene: which kind of action was refused, and its message.
class OutOfSlotItem {
  public:
    enum class TypeOut {
        SHOP = 0,
        DAILY_RES = 1,
        DAILY_MAIN = 2,
        CRAFT = 3,
        PLAY = 4,
        CHEST_X1 = 5,
        CHEST_X10 = 6
    };

    // Message per kind; the trailing spaces are part of the texts.
    static const std::map<TypeOut, std::string>& contentTemplate() { return contentTemplate_; }

    TypeOut typeOut() const { return typeOut_; }
    const std::string& content() const { return content_; }
    bool shown() const { return shown_; }

    // Remembers the kind, takes its message and shows the notice; a given action also runs on OK.
    void init(TypeOut kind, std::function<void()> okAction = {});
    // OK pressed: hides the notice and runs the action given to init, if any.
    void ok();

  private:
    static const std::map<TypeOut, std::string> contentTemplate_;

    TypeOut typeOut_ = TypeOut::SHOP;
    std::string content_;
    bool shown_ = false;
    std::function<void()> okAction_;
};
