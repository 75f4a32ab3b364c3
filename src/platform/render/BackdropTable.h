#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Backdrop.h"

class RecordFields;

// One chapter's scenery: its layers from the farthest to the nearest.
struct ChapterBackdrop {
    int chapter = 0;
    std::vector<BackdropLayer> layers;

    void fields(RecordFields& f);
    // "chapter-1": what the level shows and the window keeps its pictures under.
    std::string id() const;
};

// The chapters' backdrops (authored table, assets/data/Backdrops.json).
class BackdropTable {
  public:
    std::vector<ChapterBackdrop> backdrops;

    void fields(RecordFields& f);

    // Reads the table and checks it: every chapter 1..chapters once, each layer's picture a file under
    // artRoot, its factor within 0..1 and its size on the canvas; a ContentError naming the file otherwise.
    void load(int chapters, const std::filesystem::path& artRoot);
    // The same check of a table in memory; `path` names it in the error.
    void check(int chapters, const std::filesystem::path& artRoot, const std::string& path) const;

    // The chapter's backdrop; nullptr when it has none.
    const ChapterBackdrop* of(int chapter) const;
};
