/*
 * Declares the tip component; wire must run before start, or start finds no text and shows no tip.
 */
#pragma once
#include <array>
#include <string>

#include "platform/core/Behaviour.h"

class Text;

// One random tip on the loading screen.
class TipController : public Behaviour {
  public:
    struct Parts {
        Text* contentTxt = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void start() override;

  private:
    // Shared by all instances; the size is part of the type, so it changes together with the
    // definition.
    static const std::array<std::string, 17> tipTemplates;
    Parts parts_;
};
