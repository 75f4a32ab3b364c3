#pragma once
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "app/frontend/NineSlice.h"
#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

// Art drawn from files: "icon/gold" is <root>/icon/gold.svg (or its lower-case name, so "skill/FAST-PUNCH"
// and "skill/fast-punch" share one file; a name ending in a rarity word may use its family's file),
// rasterised at the window's pixel size on first use and kept as
// a texture. A file that does not read is reported once and left to the caller's fallback.
//
// Two attributes of a file's svg element change how it is drawn:
//   data-slice="l t r b"  a frame: drawn over the whole box, its corners (insets in view-box units, one
//                         unit a canvas pixel) keep their size and its edges and middle stretch;
//   data-tone="#rrggbb"   the colour the screens' tints stand for: a tint recolours the file, the tone
//                         becoming the tint, darker colours scaled with it and lighter ones kept as far on
//                         their way to white, so rims and gloss keep their shades; untinted (white) or
//                         tinted with the tone itself it is drawn as authored. Without it, a tint multiplies.
class SvgArt {
  public:
    struct Style {
        float viewWidth = 0, viewHeight = 0;
        std::optional<NineSlice> slice;
        std::optional<Color> tone;
    };
    // What the svg element of a file's text declares.
    static Style styleOf(const std::string& text);
    // The text with every colour in it moved channel by channel as the tone moves to the tint.
    static std::string recoloured(const std::string& text, Color tone, Color tint);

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
        int uses = 0;
    };
    const std::optional<std::filesystem::path>& file(const std::string& sprite);
    // The file's style, read once.
    const Style& style(const std::string& sprite);
    // The texture of the sprite at that pixel size (recoloured when asked), made on first use.
    const Texture* texture(const std::string& sprite, int width, int height,
                           const std::optional<Color>& recolour);
    SDL_Texture* raster(const std::string& sprite, int width, int height,
                        const std::optional<Color>& recolour, Texture& out);
    static std::string keyOf(const std::string& sprite, int width, int height,
                             const std::optional<Color>& recolour);
    void releaseIfLarge(const std::string& sprite, int width, int height,
                        const std::optional<Color>& recolour);
    // `mod` is the colour and alpha the copies are multiplied by.
    bool drawSliced(const std::string& sprite, const Style& style, const Rect& box, Color mod,
                    const std::optional<Color>& recolour, float scale);
    void clear();

    SDL_Renderer* r_;
    std::filesystem::path root_;
    std::unordered_map<std::string, std::optional<std::filesystem::path>> files_;
    std::unordered_map<std::string, Texture> textures_;
    std::unordered_map<std::string, Style> styles_;
    // Large pictures let go once the sprite cache has its own copy; one made again is kept.
    std::set<std::string> released_;
    std::set<std::string> broken_;
};
