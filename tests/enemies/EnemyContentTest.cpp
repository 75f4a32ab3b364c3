/*
 * Checks the enemy kind resources in both directions. One test builds each kind that the levels or
 * the enemy table name and makes sure no registered class is left without a kind. The other points
 * the resource root at a temporary folder of faulty kinds and expects the factory to refuse each
 * one with an error naming its file and member.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "EnemiesFixture.h"
#include "model/level/LevelData.h"
#include "platform/core/Resources.h"

namespace {

TEST(EnemyContentTest, EveryKindTheLevelsAndTheTableNameBuildsAndEveryBossClassIsUsed) {
    TestEngine t;
    // A set, because the same code appears in several places and needs building once.
    std::set<std::string> codes;
    for (const auto& level : t.holder().levelDatas())
        for (const std::string& code : level->enemyCodes())
            codes.insert(code);
    for (const EnemyDefine& row : t.holder().enemiesDefine()->list)
        codes.insert(row._name);
    std::set<std::string> classes;
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        // A kind named by a level must also have a row in the table, as its figures come from
        // there.
        ASSERT_NE(t.holder().enemiesDefine()->getEnemies(code), nullptr);
        Enemy& e = EnemyFactory::create(code);
        EXPECT_EQ(e.code(), code);
        ASSERT_NE(e.animations(), nullptr);
        EXPECT_NE(e.animations()->boxFake(), nullptr);
        // Read from the resource itself, so the names can be compared with the factory's list of
        // classes below.
        classes.insert(Resources::loadJson("enemies/" + code)["class"].get<std::string>());
    }
    for (const auto& [name, builder] : EnemyFactory::classes())
        EXPECT_TRUE(classes.count(name)) << name << " is used by no kind";
}

TEST(EnemyContentTest, ABrokenKindResourceNamesTheFileAndTheMember) {
    TestEngine t;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "talvorin-enemies-test";
    std::filesystem::create_directories(dir / "enemies");
    std::filesystem::create_directories(dir / "animations");
    // Has to happen before setRoot(), while the path still leads to the real bandit animation.
    std::filesystem::copy_file(Resources::pathOf("animations/bandit"), dir / "animations" / "bandit.json",
                               std::filesystem::copy_options::overwrite_existing);
    // This attack clip has a "done" event but no "control" event. An enemy using it would never
    // reach its next decision after an attack, so the factory must refuse it.
    std::ofstream(dir / "animations" / "stall.json")
        << R"({"clips":{"idle":{"length":1},"move":{"length":1},"die":{"length":1},"hit":{"length":0.5},
              "attack":{"length":1,"events":[{"time":0.5,"name":"done"}]}}})";
    // The root is static and outlives this test's engine, so it is kept here and put back at the
    // end.
    const std::filesystem::path oldRoot = Resources::root();
    Resources::setRoot(dir);
    struct Case {
        const char* code;
        std::string json;
        const char* member;
    };
    // The shared part of a kind with everything except its class, which the cases put in front of
    // it.
    const char* good =
        R"("figure":"bandit","distanceMin":1,"distanceMax":2,"posYBefore":0,"boxes":{"boxFake":{}})";
    // Several rows lack boxes as well as the member they are about. The expected member therefore
    // also fixes which fault is reported first: class, figure, distanceMin and clips.attack come
    // before boxes.boxFake.
    const std::vector<Case> cases = {
        {"NOCLASS", R"({"figure":"bandit","distanceMin":1,"distanceMax":2,"posYBefore":0})", "member class"},
        {"ODDCLASS", std::string(R"({"class":"Dragon",)") + good + "}", "member class"},
        {"NOFIGURE",
         R"({"class":"Enemies","figure":"nobody","distanceMin":1,"distanceMax":2,"posYBefore":0})",
         "member figure"},
        {"BADDIST",
         R"({"class":"Enemies","figure":"bandit","distanceMin":"near","distanceMax":2,"posYBefore":0})",
         "member distanceMin"},
        {"BADCLIP",
         R"({"class":"Enemies","figure":"bandit","clips":{"attack":"kick"},"distanceMin":1,"distanceMax":2,"posYBefore":0})",
         "member clips.attack"},
        {"STALL",
         R"({"class":"Enemies","figure":"stall","distanceMin":1,"distanceMax":2,"posYBefore":0,"boxes":{"boxFake":{}}})",
         "member clips.attack"},
        {"NOBOX", R"({"class":"Enemies","figure":"bandit","distanceMin":1,"distanceMax":2,"posYBefore":0})",
         "member boxes.boxFake"},
        {"NOSOUND", std::string(R"({"class":"Tyrant",)") + good + "}", "member sounds.hit1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::ofstream(dir / "enemies" / (std::string(c.code) + ".json")) << c.json;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        try {
            EnemyFactory::create(c.code);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // Both names are searched for anywhere in the message, which leaves its path and
            // wording free.
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string(c.code) + ".json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.member), std::string::npos) << what;
        }
    }
    // No file was written for this code, and that must give the same kind of error as a broken
    // one.
    EXPECT_THROW(EnemyFactory::create("MISSING"), ContentError);
    // The checks above record a failure and go on, so a failed case still reaches this and later
    // tests get the real resources.
    Resources::setRoot(oldRoot);
    std::filesystem::remove_all(dir);
}

} // namespace
