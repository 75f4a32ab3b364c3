/*
 * Turns a content name into a path under one shared root, then reads and parses the file. loadJson
 * builds on loadText, so a failed read and a failed parse both reach the caller as ContentError.
 */
#include "platform/core/Resources.h"

#include <cstdio>
#include <memory>

#include "platform/store/RecordJson.h"

#ifndef TALVORIN_ASSETS_DIR
#define TALVORIN_ASSETS_DIR "assets"
#endif

std::filesystem::path Resources::root_ = TALVORIN_ASSETS_DIR;

void Resources::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
}

const std::filesystem::path& Resources::root() {
    return root_;
}

std::filesystem::path Resources::pathOf(const std::string& name) {
    return root_ / (name + ".json");
}

bool Resources::exists(const std::string& name) {
    // With an error code, a missing path gives false instead of a filesystem exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(pathOf(name), ec);
}

std::string Resources::loadText(const std::string& name) {
    const std::filesystem::path path = pathOf(name);
    // Straight into the string: a level's opening reads dozens of these, and streams cost more than the read.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) throw ContentError(path.string() + ": missing or unreadable");
    std::string text;
    char chunk[16384];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in.get())) > 0)
        text.append(chunk, got);
    // fread returns 0 at the end of the file and on failure alike; without this check a partly
    // read text would pass as complete.
    if (std::ferror(in.get())) throw ContentError(path.string() + ": missing or unreadable");
    return text;
}

nlohmann::ordered_json Resources::loadJson(const std::string& name) {
    const std::string text = loadText(name);
    // The false turns parse exceptions off: bad input comes back as a discarded value, so the
    // error below can name the file.
    auto value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (value.is_discarded()) throw ContentError(pathOf(name).string() + ": not valid JSON");
    return value;
}
