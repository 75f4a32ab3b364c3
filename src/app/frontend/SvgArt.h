#pragma once
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

// Art drawn from files: "icon/gold" is <root>/icon/gold.svg (or its lower-case name, so "skill/FAST-PUNCH"
// and "skill/fast-punch" share one file; a name ending in a rarity word may use its family's file),
// rasterised at the window's pixel size on first use and kept as
// a texture. A file that does not read is reported once and left to the caller's fallback.
class SvgArt {
  public:
    SvgArt(SDL_Renderer* renderer, std::filesystem::path root);
    ~SvgArt();
    SvgArt(const SvgArt&) = delete;
    SvgArt& operator=(const SvgArt&) = delete;

    // The file a sprite name is drawn from, when there is one.
    static std::optional<std::filesystem::path> fileFor(const std::filesystem::path& root,
                                                        const std::string& sprite);
    // True when the sprite has a file that has not failed to read.
    bool has(const std::string& sprite);
    // Draws the sprite centred in the box (keeping its proportions), tinted; false when it has no
    // usable file.
    bool draw(const std::string& sprite, const Rect& box, Color tint);

  private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    const std::optional<std::filesystem::path>& file(const std::string& sprite);
    SDL_Texture* raster(const std::string& sprite, int width, int height, Texture& out);
    void clear();

    SDL_Renderer* r_;
    std::filesystem::path root_;
    std::unordered_map<std::string, std::optional<std::filesystem::path>> files_;
    std::unordered_map<std::string, Texture> textures_;
    std::set<std::string> broken_;
};
