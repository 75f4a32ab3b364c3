#pragma once
#include <string>

#include "platform/ui/UIBuilder.h"

class GameObject;
class PackageSlot;
class RubySlot;
class RubyTabSlot;
class SlotItemInShop;

// The cards of the shop, built in code: a package, a ruby pack, an energy offer, a single offer. Each is a
// framed panel at the given box with its slot behaviour wired.
class ShopCards {
  public:
    static constexpr float packageWidth = 430;
    static constexpr float packageHeight = 480;

    static PackageSlot& package(UIBuilder::Parent parent, const std::string& name,
                                const RectTransformData& box);
    static RubyTabSlot& rubyPack(UIBuilder::Parent parent, int id, const RectTransformData& box);
    // notEnoughtRuby: what shows when the player's ruby is short.
    static RubySlot& energy(UIBuilder::Parent parent, int id, const RectTransformData& box,
                            GameObject* notEnoughtRuby);
    static SlotItemInShop& offer(UIBuilder::Parent parent, const RectTransformData& box);
    // Six ruby packs in two rows of three over a 1160x470 area at (x, y).
    static void rubyPacks(UIBuilder::Parent parent, float x, float y);
    // The title shown for a package name ("Starter Pack").
    static std::string packageTitle(const std::string& name);
};
