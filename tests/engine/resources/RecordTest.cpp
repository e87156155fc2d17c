/*
 * Takes records to JSON and back through the field list that each type declares, then loads them
 * by name from files. The resource test writes its own files under a temporary folder named by
 * process id and makes that the root before any load, so runs side by side do not meet.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/resources/Resources.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Wild = 3 };

struct Inner {
    float Weight = 0.1f;
    void Fields(Archive& ar) { RECORD_FIELDS(ar, Weight); }
};

struct Sample {
    std::string Name = "a\"b";
    int Count = 7;
    Mood Temper = Mood::Wild;
    // Starts with one element, so that reading an empty array has something to remove.
    std::vector<Inner> Items{{}};
    std::shared_ptr<Inner> Extra;
    void Fields(Archive& ar) { RECORD_FIELDS(ar, Name, Count, Temper, Items, Extra); }
};

TEST(Records, AreWrittenInFieldOrderAndKeepWhatTheTextLacks) {
    EXPECT_EQ(ToJson(Sample{}),
              R"({"Name":"a\"b","Count":7,"Temper":3,"Items":[{"Weight":0.1}],"Extra":null})");
    EXPECT_EQ(ToJson(FromJson<Sample>(R"({"Extra":{"Weight":2},"Unknown":1,"Items":[],"Name":null})")),
              R"({"Name":"a\"b","Count":7,"Temper":3,"Items":[],"Extra":{"Weight":2}})");
}

TEST(Records, RefuseWhatDoesNotFit) {
    // 3000000000 is above the largest 32-bit int, 2147483647, and the last text nests 100,000
    // arrays deep, which must end in an error and not in an exhausted stack.
    for (const std::string& text :
         std::vector<std::string>{"", "null", "[]", R"({"Count":"7"})", R"({"Count":1.5})",
                                  R"({"Count":3000000000})", R"({"Items":{}})", std::string(100'000, '[')}) {
        EXPECT_THROW(FromJson<Sample>(text), JsonError) << text.substr(0, 30);
    }
}

TEST(Resources, BothRoadsGiveOneObjectAndMalformedFilesAreNamed) {
    const auto root = std::filesystem::path(testing::TempDir()) / ("records-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "settings");
    std::ofstream(root / "settings/Good.json") << R"({"Count":2})";
    std::ofstream(root / "settings/Cut.json") << "{\n\"Name\":\"secret";
    std::ofstream(root / "settings/Wrong.json") << R"({"Items":[{},{"Weight":"x"}]})";
    Resources::SetRoot(root);

    const auto request = Resources::LoadAsync<Sample>("Good");
    EXPECT_FALSE(request->Done);
    test::RunFrames();
    ASSERT_TRUE(request->Record);
    EXPECT_EQ(request->Record, Resources::Load<Sample>("Good"));
    EXPECT_FALSE(Resources::Load<Inner>("Good"));

    test::LogCapture log;
    for (const char* name : {"Absent", "Cut", "Wrong"}) EXPECT_FALSE(Resources::Load<Sample>(name));
    EXPECT_THAT(log.Lines,
                ElementsAre(AllOf(HasSubstr("Cut.json"), HasSubstr("line 2"), Not(HasSubstr("secret"))),
                            AllOf(HasSubstr("Wrong.json"), HasSubstr("$.Items[1].Weight"))));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
