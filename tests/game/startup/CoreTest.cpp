/*
 * Tests three parts that the rest of the game builds on: the event bus, the singletons and the
 * dictionary that can be stored as JSON. The bus tests write each delivery as a letter into one
 * string, so order and repetition can be read from it. The singleton tests destroy objects or
 * change scenes and then ask again for the instance.
 */
#include <gmock/gmock.h>

#include "game/foundation/core/GEvent.h"
#include "game/foundation/core/SerializableDictionary.h"
#include "game/foundation/core/Singleton.h"
#include "support/Frames.h"

namespace game {
namespace {

struct Ping : GEvent<Ping> {};

// Holds a reference to the string, which must therefore be declared before the ear.
struct Ear : Tracked {
    Ear(std::string& heard, char name) : Heard(heard), Name(name) {}
    void Hear() {
        Heard += Name;
        // The action runs at the first call and not again; otherwise c would be registered twice
        // in the test below.
        CallOnce(Then);
    }

    std::string& Heard;
    char Name;
    Action Then;
};

TEST(EventBus, ChangesDuringADeliveryCountFromTheNextFire) {
    std::string heard;
    Ear a(heard, 'a'), b(heard, 'b'), c(heard, 'c');
    for (Ear* ear : {&a, &b, &a}) Ping::RegisterListener(ear, &Ear::Hear);
    a.Then = [&] {
        Ping::UnregisterListener(&a, &Ear::Hear);
        Ping::UnregisterListener(&b, &Ear::Hear);
        Ping::RegisterListener(&c, &Ear::Hear);
    };
    Ping().FireEvent();
    // The running delivery follows the list as it was when it began, so b and the second a are
    // still called and c is not.
    EXPECT_EQ(std::exchange(heard, ""), "aba");
    Ping().FireEvent();
    // One of a's two registrations was removed, so the other still hears.
    EXPECT_EQ(heard, "ac");
}

TEST(EventBus, AFailingListenerEndsTheDeliveryAndAnEventFiresOnlyOnce) {
    std::string heard;
    Ear a(heard, 'a'), b(heard, 'b');
    for (Ear* ear : {&a, &b}) Ping::RegisterListener(ear, &Ear::Hear);
    a.Then = [] { throw std::runtime_error("deaf"); };
    Ping ping;
    EXPECT_THROW(ping.FireEvent(), std::runtime_error);
    // The failed attempt counts as the firing, so a new object is needed to fire again.
    EXPECT_THROW(ping.FireEvent(), std::logic_error);
    EXPECT_EQ(heard, "a");
}

struct Latest : Singleton<Latest> {};
struct Lasting : SingletonPersistant<Lasting> {};
struct First : SingletonNonPersistant<First> {};

template <class T>
Ref<T> Make() {
    return Scenes::ActiveRoot().AddChild("Host").Add<T>();
}

TEST(Singletons, EachKindChoosesItsInstanceAndFindsAnotherWhenThatIsGone) {
    const Ref<Latest> early = Make<Latest>(), late = Make<Latest>();
    const Ref<First> first = Make<First>(), second = Make<First>();
    // Latest hands out the newest instance and First the oldest.
    EXPECT_EQ(Latest::i(), late);
    EXPECT_EQ(First::i(), first);

    late->Owner().Destroy();
    first->Owner().Destroy();
    // The frame lets the destruction take effect before the instances are looked up again.
    test::RunFrames();
    EXPECT_EQ(Latest::i(), &*early);
    EXPECT_EQ(First::i(), &*second);
}

TEST(Singletons, OnlyTheFirstPersistentOneOutlivesItsScene) {
    const Ref<Lasting> kept = Make<Lasting>(), surplus = Make<Lasting>();
    Make<First>();
    Scenes::Register("Next", [](Object&) {});
    Scenes::Load("Next");
    test::RunFrames(2);
    EXPECT_EQ(Lasting::i(), &*kept);
    // The surplus object is gone, and its Ref tests as false instead of dangling.
    EXPECT_FALSE(surplus);
    EXPECT_FALSE(First::i());
}

TEST(SerializableDictionary, IsStoredAsParallelArraysAndReadAsFarAsItsKeysGo) {
    using Amounts = SerializableDictionary<std::string, int>;
    EXPECT_EQ(ToJson(Amounts()), R"({"_keys":[],"_values":[]})");
    EXPECT_EQ(ToJson(Amounts{{"Money", 250}, {"Hint", 3}}),
              R"({"_keys":["Money","Hint"],"_values":[250,3]})");

    // A repeated key keeps its first position but takes the last value, a key without a value gets
    // 0, and spare values are dropped. Without the array of values nothing is read.
    const std::pair<const char*, Amounts> cases[] = {
        {R"({"_keys":["a","b","a"],"_values":[1,2,3]})", {{"a", 3}, {"b", 2}}},
        {R"({"_keys":["a","b"],"_values":[1]})", {{"a", 1}, {"b", 0}}},
        {R"({"_keys":["a"],"_values":[1,2]})", {{"a", 1}}},
        {R"({"_keys":["a"]})", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FromJson<Amounts>(text), expected) << text;
}

TEST(SerializableDictionary, RefusesWrongKeysAndMatchesAPairByItsValueToo) {
    SerializableDictionary<std::string, int> amounts{{"a", 1}, {"b", 2}};
    EXPECT_THROW(amounts.Add("a", 5), std::invalid_argument);
    EXPECT_THROW(amounts.At("c"), std::out_of_range);
    // The pair holds 1, so asking with 2 neither finds nor removes it.
    EXPECT_FALSE(amounts.Contains("a", 2) || amounts.Remove("a", 2));
    EXPECT_TRUE(amounts.Contains("a", 1) && amounts.Remove("a", 1));
    EXPECT_EQ(amounts.Keys(), std::vector<std::string>{"b"});
    EXPECT_TRUE(amounts.Remove("b"));
    EXPECT_EQ(amounts.Count(), 0);
}

}  // namespace
}  // namespace game
