#pragma once
#include <array>
#include <string>

#include "platform/core/Behaviour.h"

class Text;

// One random tip on the loading screen.
class TipController : public Behaviour {
  public:
    static const std::array<std::string, 17> tipTemplates;

    Text* contentTxt = nullptr;

    void start() override;
};
