/*
 * Runs FrontendSettings::load and save against real files in a scratch directory, and checks both
 * the values that come back and what is reported through Log. The fixture's sink collects log
 * lines in lines_, which logged() searches and which tests clear before the step they judge.
 * Damage is handled at two levels: a file that cannot be read as a whole is moved aside and gives
 * the defaults, while a single bad member or key binding loses only its own value and leaves the
 * file in place.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/frontend/FrontendSettings.h"
#include "platform/core/Log.h"

namespace {

class FrontendSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so two tests never work on the same file. The
        // directory is emptied first because a run that was cut short may have left files that
        // would change the result.
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("talvorin-settings-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Log::setSink([this](Log::Level, const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        // The sink captured this fixture's address, so it has to be taken out before lines_ is
        // destroyed, or the next log line would write into a dead object.
        Log::setSink(nullptr);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path file() const { return FrontendSettings::fileIn(dir_); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following load. Binary mode keeps the bytes as given, which the byte-for-byte comparisons
    // below rely on.
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    bool logged(const std::string& part) const {
        for (const auto& l : lines_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir_;
    std::vector<std::string> lines_;
};

TEST_F(FrontendSettingsTest, SavedSettingsComeBackAndAMissingFileGivesTheDefaults) {
    const FrontendSettings none = FrontendSettings::load(file());
    EXPECT_EQ(none.windowWidth, 1280);
    EXPECT_EQ(none.windowHeight, 720);
    EXPECT_FALSE(none.fullscreen);
    EXPECT_FLOAT_EQ(none.masterVolume, 1.0f);
    // A missing file is no error: the defaults come back and nothing is logged.
    EXPECT_TRUE(lines_.empty());

    FrontendSettings s;
    s.windowWidth = 1600;
    s.windowHeight = 900;
    s.fullscreen = true;
    s.masterVolume = 0.25f;
    lines_.clear();
    ASSERT_TRUE(s.save(file()));
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
    const FrontendSettings back = FrontendSettings::load(file());
    EXPECT_EQ(back.windowWidth, 1600);
    EXPECT_EQ(back.windowHeight, 900);
    EXPECT_TRUE(back.fullscreen);
    EXPECT_FLOAT_EQ(back.masterVolume, 0.25f);
}

TEST_F(FrontendSettingsTest, ABrokenFileIsNamedKeptAsideAndTheDefaultsUsed) {
    // Well-formed JSON with an acceptable width, so getting 1280 instead of 1600 shows that the
    // whole file was refused because of its length: the padding alone is 71680 characters.
    const std::string huge = "{\"windowWidth\": 1600, \"pad\": \"" + std::string(70 * 1024, 'x') + "\"}";
    // In turn: cut off in the middle, an array instead of an object, empty, not JSON at all, a
    // number too large for a double, and too long. The 1e400 case also loses its good width of
    // 1600, unlike a volume that is merely out of range.
    for (const std::string& text : {std::string("{ \"windowWidth\": 1600, \"full"), std::string("[1, 2]"),
                                    std::string(""), std::string("\xff\xfe garbage"),
                                    std::string(R"({"windowWidth": 1600, "masterVolume": 1e400})"), huge}) {
        SCOPED_TRACE(text.substr(0, 60));
        lines_.clear();
        // Frees the name for this round. With the earlier copy still there, the new one would get
        // a numbered name and the check below would read the old text.
        std::filesystem::remove(file().string() + ".corrupt");
        write(text);
        const FrontendSettings s = FrontendSettings::load(file());
        EXPECT_EQ(s.windowWidth, 1280);
        EXPECT_TRUE(logged(file().string())) << "the report does not name the file";
        EXPECT_FALSE(std::filesystem::exists(file()));
        std::ifstream kept(file().string() + ".corrupt", std::ios::binary);
        ASSERT_TRUE(kept.good());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
    }
}

TEST_F(FrontendSettingsTest, AMemberOutOfRangeOrOfTheWrongTypeKeepsItsDefaultAlone) {
    // Width 5 and volume 3.5 are out of range and "yes" is no boolean, yet the height of 1000
    // between them is still taken.
    write(
        R"({"windowWidth": 5, "windowHeight": 1000, "fullscreen": "yes", "masterVolume": 3.5, "extra": 1})");
    const FrontendSettings s = FrontendSettings::load(file());
    EXPECT_EQ(s.windowWidth, 1280);
    EXPECT_EQ(s.windowHeight, 1000);
    EXPECT_FALSE(s.fullscreen);
    EXPECT_FLOAT_EQ(s.masterVolume, 1.0f);
    EXPECT_TRUE(logged("windowWidth"));
    EXPECT_TRUE(logged("masterVolume"));
    EXPECT_TRUE(std::filesystem::exists(file())) << "a readable file is not set aside";
}

TEST_F(FrontendSettingsTest, ASettingsPathThatIsNoPlainFileIsLeftAloneAndTheDefaultsUsed) {
    ASSERT_EQ(mkfifo(file().c_str(), 0600), 0); // reading it would wait forever
    const FrontendSettings s = FrontendSettings::load(file());
    EXPECT_EQ(s.windowWidth, 1280);
    EXPECT_TRUE(logged(file().string()));
    EXPECT_TRUE(std::filesystem::is_fifo(file()));
}

TEST_F(FrontendSettingsTest, EveryBrokenFileIsKeptBesideTheOnesBefore) {
    const std::string broken[] = {"{ \"windowWidth\"", "[]", "nonsense"};
    for (const std::string& text : broken) {
        write(text);
        EXPECT_EQ(FrontendSettings::load(file()).windowWidth, 1280);
    }
    // The first copy has no number and counting starts at 2, so kept[i] belongs to broken[i]. Each
    // load moves the file away, which lets the next write start afresh.
    const std::string kept[] = {".corrupt", ".corrupt.2", ".corrupt.3"};
    for (size_t i = 0; i < 3; ++i) {
        std::ifstream in(file().string() + kept[i], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken[i]) << kept[i];
    }
    EXPECT_TRUE(logged(file().string() + ".corrupt.3"));
}

// The keys as the settings screen left them come back; a binding that cannot be used keeps its default and
// is reported by the file's name, and reading never rewrites the file.
TEST_F(FrontendSettingsTest, KeyBindingsComeBackAndABrokenOneKeepsItsDefault) {
    const std::map<std::string, std::string> defaults = KeyBindings().all();
    // Lays the changes over a copy of the defaults, so a case lists only the actions that differ
    // while the comparison still covers the whole map.
    auto with = [&](std::map<std::string, std::string> changes) {
        std::map<std::string, std::string> keys = defaults;
        for (const auto& [action, key] : changes)
            keys[action] = key;
        return keys;
    };
    struct Case {
        const char* name;
        const char* file;
        std::map<std::string, std::string> keys;
        const char* logged; // nullptr: nothing
    };
    // A clash is settled in two ways. With only jump stored as V, attack's default key is taken,
    // so attack receives jump's Up. With jump and attack both stored as W, jump gets it and attack
    // is refused and stays on V.
    const std::vector<Case> cases = {
        {"none stored", R"({"fullscreen": false})", defaults, nullptr},
        {"changed", R"({"keys": {"jump": "W", "attack": "Space"}})",
         with({{"jump", "W"}, {"attack", "Space"}}), nullptr},
        {"a taken key swaps", R"({"keys": {"jump": "V"}})", with({{"jump", "V"}, {"attack", "Up"}}), nullptr},
        {"not a key name", R"({"keys": {"jump": "F13", "attack": "K"}})", with({{"attack", "K"}}),
         "keys.jump is not a key name; using Up"},
        {"not text", R"({"keys": {"skill1": 5}})", defaults, "keys.skill1 is not a key name"},
        {"not an action", R"({"keys": {"fly": "F"}})", defaults, "keys.fly is not an action"},
        {"one key twice", R"({"keys": {"jump": "W", "attack": "W"}})", with({{"jump", "W"}}),
         "keys.attack: W is already bound to jump; using V"},
        {"not an object", R"({"keys": ["W"]})", defaults, "keys is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines_.clear();
        write(c.file);
        EXPECT_EQ(FrontendSettings::load(file()).keys, c.keys);
        if (c.logged) {
            EXPECT_TRUE(logged(file().string() + ": ")) << "names the file";
            EXPECT_TRUE(logged(c.logged));
        } else {
            EXPECT_TRUE(lines_.empty());
        }
        std::ifstream in(file(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.file)
            << "the file is left as it was";
    }

    FrontendSettings s;
    // "Left Shift" has a space in it, so this also shows that such a name survives the round trip.
    s.keys = with({{"moveLeft", "A"}, {"moveRight", "D"}, {"skill5", "Left Shift"}});
    lines_.clear();
    ASSERT_TRUE(s.save(file()));
    EXPECT_EQ(FrontendSettings::load(file()).keys, s.keys);
    EXPECT_TRUE(lines_.empty());
}

} // namespace
