/*
 * Keeps the player's saved progress and choices, and announces changes to them through events.
 * Unlocked card faces and backs are lists of keys, each with an index for the selected one; Select
 * and Unlock change them and fire the events, while MendKeys repairs them silently. MendChoices
 * runs at construction and after every read, so that a record from elsewhere can't leave a choice
 * out of range. Session rewards go to the currency manager through Earn and are not stored here.
 */
#include "game/foundation/core/Profile.h"

#include <algorithm>

#include "game/Klondike/Klondike.h"
#include "game/economy/CurrencySystem/CurrencyManager_Template.h"
#include "game/economy/IAPs/IAP_Sale.h"
#include "game/foundation/core/ProfileEvents.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/GameFlow.h"

namespace game {
namespace {

using Keys = std::vector<std::string>;

constexpr int kFirstShareCoins = 50;
constexpr float kCountUpSeconds = 0.5f;

/// -1 when the key is not there.
int IndexOf(const Keys& keys, const std::string& key) {
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

bool IsIndexOf(const Keys& keys, int index) {
    return index >= 0 && index < std::ssize(keys);
}

std::string KeyAt(const Keys& keys, int index) {
    return IsIndexOf(keys, index) ? keys[index] : "";
}

// An index outside the list, such as the -1 of an unknown key, changes nothing and fires nothing.
// Choosing the present index again does fire, with equal old and new keys. Faces and backs share
// this event.
void Select(const Keys& unlocked, int& selected, int index) {
    if (!IsIndexOf(unlocked, index)) return;
    GEvent_Profile_SelectedDeckChanged event;
    event.Description = "GE: Selected Deck Changed";
    // The exchange stores the new index and hands back the old one, so listeners already see the
    // new selection when the event fires.
    event.Deck_Key_Old = KeyAt(unlocked, std::exchange(selected, index));
    event.Deck_Key_New = unlocked[index];
    event.FireEvent();
}

// A key already in the list is ignored, so the event comes once per key. The new key is not
// selected.
void Unlock(Keys& unlocked, const std::string& key) {
    if (IndexOf(unlocked, key) >= 0) return;
    GEvent_Profile_UnlockedDeckAdded event;
    event.Description = "GE: Unlocked Deck Added";
    event.Deck_Key_New = unlocked.emplace_back(key);
    event.FireEvent();
}

/// Leaves each known key once, at least the catalogue's first, and one of them selected. Without a catalogue
/// nothing can be judged, and the player's keys stay.
void MendKeys(Keys& unlocked, int& selected, const Keys& catalogue) {
    if (catalogue.empty()) return;
    // The selection is remembered by key because dropping entries shifts the indexes. With
    // catalogue A, B, C and unlocked X, B, B, C, selected index 3 is C; the list becomes B, C and
    // the index 1.
    const std::string selectedKey = KeyAt(unlocked, selected);
    for (const std::string& key : std::exchange(unlocked, {})) {
        if (IndexOf(catalogue, key) >= 0 && IndexOf(unlocked, key) < 0) unlocked.push_back(key);
    }
    if (unlocked.empty()) unlocked.push_back(catalogue.front());
    // If the selected key was dropped, IndexOf gives -1 and the first key is selected instead.
    selected = std::max(0, IndexOf(unlocked, selectedKey));
}

void Earn(const std::string& currency, int amount, bool flyCoins, std::optional<Vec2> from) {
    auto* manager = CurrencyManager_Template::i();
    // Without a currency manager nothing is credited.
    if (!manager) return;
    manager->AddCurrency_UpdateUIAnimate(currency, amount,
                                         {.AnimateParticles = flyCoins,
                                          .Particles_StartPoint = from,
                                          .Particles_Sound = "singlecoin",
                                          .AnimateCurrencyUI = true,
                                          .currencyUI_AnimationTime = kCountUpSeconds});
}

}  // namespace

Profile::Profile(int version)
    : Profile_Template(version),
      Player_Levels_Should_Increase(true),
      timeActive(true),
      GestureActive(true),
      autoCompleteActive_(true) {
    // Gives a new profile the first key of each catalogue, provided the catalogues are filled by
    // now.
    MendChoices();
}

Profile::Profile(std::string profileName, const PlayerConfig& settings, std::vector<LevelProfile> levels,
                 int version)
    : Profile(version) {
    ProfileName = std::move(profileName);
    Settings = settings;
    LevelHistory = std::move(levels);
}

// Null while there is no game flow or it holds no profile. The pointer is borrowed from the flow,
// so don't keep it beyond the flow's profile.
Profile* Profile::instance() {
    const auto* flow = GameFlow::i();
    return flow ? flow->Profile.get() : nullptr;
}

// Counts only the levels beaten at least once, whereas PlayedLevels counts every entry in the
// history.
int Profile::TotalLevelID() {
    if (!instance()) return 0;
    return static_cast<int>(std::ranges::count_if(
        instance()->LevelHistory, [](const LevelProfile& entry) { return entry.Beated > 0; }));
}

int Profile::PlayedLevels() {
    return instance() ? static_cast<int>(instance()->LevelHistory.size()) : 0;
}

// One list of fields serves both reading and writing. The keys are the saved format and often
// differ from the member names, so renaming a member must leave its key alone.
void Profile::Fields(Archive& ar) {
    Profile_Template::Fields(ar);
    ar.Field("played_levels", Played_Levels);
    ar.Field("played_levels_should_increase", Player_Levels_Should_Increase);
    ar.Field("_levelsRateWasShown", LevelsRateWasShown);
    ar.Field("_unlockedAnversos", UnlockedAnversos);
    ar.Field("_selectedAnverso", selectedAnverso_);
    ar.Field("_unlockedReversos", UnlockedReversos);
    ar.Field("_selectedReverso", selectedReverso_);
    ar.Field("_unlockedBackgrounds", UnlockedBackgrounds);
    ar.Field("_selectedBackground", selectedBackground_);
    ar.Field("_selectedBackground_string", SelectedBackground_string);
    ar.Field("Level1Choice", Level1Choice);
    ar.Field("_currentSelectedGameMode", CurrentSelectedGameMode);
    ar.Field("_DrawMode", DrawMode);
    ar.Field("_DiffMode", DiffMode);
    ar.Field("_autoComplete_Active", autoCompleteActive_);
    ar.Field("_time_Active", timeActive);
    ar.Field("_gesturesActive", GestureActive);
    Sale();  // The file holds a record even when there has never been a sale.
    ar.Field("_sale", sale_);
    RECORD_FIELDS(ar, ScheduledNotificationIDs, NotificationScheduledTime);
    ar.Field("_firstTimeShare", FirstTimeShare);
    ar.Field("_creditedTransactions", CreditedTransactions);
    // Must come after all the fields, since mending needs both the key lists and the selected
    // indexes.
    if (ar.Reading()) MendChoices();
}

void Profile::MendChoices() {
    MendKeys(UnlockedAnversos, selectedAnverso_, Klondike::GetAllAnversoKeys());
    MendKeys(UnlockedReversos, selectedReverso_, Klondike::GetAllReversoKeys());
    // Whatever mode the record held, Klondike is set.
    CurrentSelectedGameMode = CardGame_Mode::Klondike;
    // Any value other than Three, including a number that no draw mode has, becomes One.
    if (DrawMode != DrawModeEnum::Three) DrawMode = DrawModeEnum::One;
    DiffMode = std::clamp(DiffMode, DifficultyEnum::Easy, DifficultyEnum::Hard);
}

std::shared_ptr<PokerDeckStore> Profile::GetMyCurrentAnverso() const {
    return Klondike::GetAnverso(GetMyCurrentAnverso_key());
}

std::string Profile::GetMyCurrentAnverso_key() const {
    return KeyAt(UnlockedAnversos, selectedAnverso_);
}

void Profile::SetSelectedAnverso(int index) {
    Select(UnlockedAnversos, selectedAnverso_, index);
}

// An unknown or locked key becomes index -1, which Select ignores, so the present selection stays.
void Profile::SetSelectedAnverso(const std::string& key) {
    SetSelectedAnverso(IndexOf(UnlockedAnversos, key));
}

// Only keys in the catalogue are accepted, which matches what MendKeys would keep on the next
// read.
void Profile::AddUnlockedAnverso(const std::string& key) {
    if (Klondike::AnversoKeyExists(key)) Unlock(UnlockedAnversos, key);
}

Sprite Profile::GetMyCurrentReverso() const {
    return Klondike::GetReverso(GetMyCurrentReverso_key());
}

std::string Profile::GetMyCurrentReverso_key() const {
    return KeyAt(UnlockedReversos, selectedReverso_);
}

void Profile::SetSelectedReverso(int index) {
    Select(UnlockedReversos, selectedReverso_, index);
}

void Profile::SetSelectedReverso(const std::string& key) {
    SetSelectedReverso(IndexOf(UnlockedReversos, key));
}

void Profile::AddUnlockedReverso(const std::string& key) {
    if (Klondike::ReversoKeyExists(key)) Unlock(UnlockedReversos, key);
}

void Profile::SetAutoCompleteActive(bool active) {
    autoCompleteActive_ = active;
    const auto* flow = GameFlow::i();
    // Switching the option on also lifts the current session's request not to be asked again;
    // switching it off leaves that alone.
    if (active && flow && flow->CurrentSession) flow->CurrentSession->DontShowAutoCompleteAgain = false;
}

// Creates the sale on first use, so the returned pointer is never null. It refers to the member
// itself and lasts only as long as the profile.
const std::shared_ptr<IAP_Sale>& Profile::Sale() {
    if (!sale_) sale_ = std::make_shared<IAP_Sale>();
    return sale_;
}

// Fires the event first, so listeners have handled the results before the coins and power are
// credited. The session must not be null. Coins fly only when a start position is given, and power
// never does. Each call credits again, so call it once per session.
void Profile::MergeSessionResults(const std::shared_ptr<LevelSession>& sessionResults,
                                  std::optional<Vec2> WinButton_Reference_Position) {
    GEvent_MergeSessionResults event;
    event.Description = "GE: Merging SessionResults";
    event.levelSession = sessionResults;
    // Requires the profile to be owned by a shared_ptr; otherwise this throws.
    event.profile = shared_from_this();
    event.FireEvent();
    Earn("Money", sessionResults->CoinsGained(), WinButton_Reference_Position.has_value(),
         WinButton_Reference_Position);
    Earn("Power", sessionResults->PowerGained(), false, {});
    Trace::Log("GF: Sesión Mergeada con Exito...");
}

void Profile::Shared(bool DoAnimate, std::optional<Vec2> ClickPosition) {
    // The flag is true once the player has shared. It is set in the same step that tests it and
    // saved with the profile, so the 50 coins are offered for the first share only.
    if (!std::exchange(FirstTimeShare, true)) Earn("Money", kFirstShareCoins, DoAnimate, ClickPosition);
}

void Profile::EndGameHappened() {
    Trace::Log("El jugador se ha pasado el juego!");
}

}  // namespace game
