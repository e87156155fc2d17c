/*
 * Localization tables, link markup and reward strings are damaged and then used as the game uses
 * them: loaded, translated, shown on a label, clicked or paid out. Few results can be foretold for
 * such input, so the tests check relations that hold for any text, such as one box for each link.
 * The fixture adds a check of the log when a test ends.
 */
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "fuzz/Mutator.h"
#include "game/economy/roulette/RewardData.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/presentation/TavloLocalization/LocalizationText_Hyperlink.h"
#include "support/FlowTest.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// Gives each test a screen of fixed size, a label to show text on and a captured log.
class TextFuzz : public test::FlowTest, public test::Mutator {
protected:
    TextFuzz() { Screen::Resize(540, 960); }
    // The body runs while the Log member still exists, so it sees all that the test logged. In
    // `Log::kUnhandled` the name before the colons cannot mean the member, because lookup there
    // considers only namespaces and types.
    ~TextFuzz() override {
        EXPECT_THAT(Log.Lines, testing::Each(testing::Not(testing::HasSubstr(std::string(Log::kUnhandled)))));
    }

    template <class Label>
    Label& AddLabel() {
        Object& canvas = Scenes::ActiveRoot().AddChild("Canvas");
        canvas.Add<Canvas>();
        return canvas.AddChild("Label").Place(anchor::Center, {0, 0}, {300, 400}).template Add<Label>();
    }

    /// The header and the first few rows.
    static std::string TopOf(const std::string& table) {
        const std::string text = Resources::LoadText(table).value();
        // Cuts at the first line break from offset 1200 on, so the last row stays whole. A shorter
        // table gives npos and is taken in full.
        return text.substr(0, text.find('\n', 1200));
    }

    test::LogCapture Log;
};

TEST_F(TextFuzz, AnyTextTablesCanBeReadAndShown) {
    const std::vector<std::string> words = {",",        ",,,",     "\n",           "\r\n",    ";",
                                            "#1#",      "#r#",     "\\n",          "\"",      "<b>",
                                            "<color=#", "English", "\xEF\xBB\xBF", "\xE2\x80"};
    const std::map<std::string, std::string> tables = {
        {"Localization_Template", TopOf("Localization_Template")},
        {"Localization_Child", TopOf("Localization_Child")}};
    auto& label = AddLabel<LocalizationText>();
    test::Fuzz(150, [&] {
        // Both tables are replaced before Initialize reads them. Damage works on copies, so every
        // round starts from the intact text and the edits do not pile up.
        for (const auto& [name, text] : tables)
            Resources::OverrideText(name, Damage(Damage(text, words), words));
        Localization::Initialize(nullptr, DeviceLanguage::English, true, [](DeviceLanguage) {});
        for (const std::string& key : Localization::GetAllKeys()) {
            EXPECT_TRUE(Localization::GetRawKeyValue(key));
            // The result is not looked at; the call only has to come back for whatever the table
            // holds.
            Localization::CompareToAllLanguages(key, Localization::Translate(key, {"#1#", "#2#"}));
            const auto languages = Localization::GetAllSystemLanguages();
            label.ForceAllCaps = Chance.OneIn(2);
            // A damaged header may leave no language at all, and Pick needs at least one entry.
            label.Translate(key, languages.empty() ? DeviceLanguage::English : Chance.Pick(languages));
            test::RunFrames();
        }
    });
}

TEST_F(TextFuzz, AnyLinkMarkupCanBeShownAndEachLinkHasItsBox) {
    const std::vector<std::string> samples = {
        "Read the <url=https://example.com/a>terms</url> and <url=https://example.com/b><b>more</b></url>.",
        "<color=#ff0000>読む</color> <url=a>الشروط é\n👍</url>"};
    const std::vector<std::string> words = {"<url=",   "</url>",   "<url=x>", ">", "<", "<b>",    "</b>",
                                            "<color=", "</color>", "\n",      " ", "&", "\u200D", "\xF0\x9F"};
    Localization::Initialize(nullptr, DeviceLanguage::English);
    auto& label = AddLabel<LocalizationText_Hyperlink>();
    test::Fuzz(1500, [&] {
        label.Content = Damage(Chance.Pick(samples), words);
        label.BestFit = Chance.OneIn(4);
        test::RunFrames();
        // Compared only after the frames have run, so that the label has laid out its new content.
        EXPECT_EQ(label.bounds.size(), label.links.size()) << label.Content;
        // The two shares scale the screen's size: 0.5 and 0.25 would click at 270, 240 on a screen
        // of 540 by 960.
        label.OnPointerClick({.Position = Vec2{Chance.Share(), Chance.Share()} * Vec2(Screen::Size())});
    });
}

TEST_F(TextFuzz, OnlyARewardStringWithAMinusTakesCoinsAway) {
    const std::vector<std::string> samples = {"150", "100;2;0;1", "100c300", "5h", "1d"};
    const std::vector<std::string> words = {";", ",", "-", "+", " ", "c",          "o",
                                            "h", "y", "r", "b", "d", "99999999999"};
    Boot();
    test::Fuzz(1500, [&] {
        const std::string text = Damage(Chance.Pick(samples), words);
        // Reset in every round, so that an earlier gain cannot hide a loss.
        Player().Currency.Set("Money", kStartingCoins);
        for (const RewardData& reward : RewardData::Deserialize_Rewards(text))
            RewardData::GiveRewardToPlayer(reward, Chance.OneIn(2));
        const bool lost = CurrencyManager::i()->GetCurrency("Money") < kStartingCoins;
        // The rule goes one way: a loss needs a minus somewhere in the text, but a minus need not
        // cause a loss. A text that yields no rewards passes as well.
        EXPECT_TRUE(!lost || text.find('-') != text.npos) << text;
    });
}

}  // namespace
}  // namespace game
