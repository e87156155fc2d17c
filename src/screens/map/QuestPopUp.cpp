/*
 * Registers two templates: a quest row, and the pop-up that lists such rows. The pop-up's builder
 * makes the frame and the scrolling list, then hands QuestUIManager the list, its content and the
 * row template's name, which is what the manager needs to fill it. A small component on the list
 * shows a note in its middle while no row is active.
 */
#include "screens/map/QuestPopUp.h"

#include "engine/scene/Templates.h"
#include "game/progression/Quests/QuestUIManager.h"
#include "game/toolkit/PopUps/PopUp.h"
#include "screens/kit/Panels.h"

namespace screens {
namespace {

using namespace theme;

constexpr const char* kSlateTemplate = "QuestSlate";
constexpr float kListHeight = 320;

constexpr float kNoteDisc = 150, kNoteIcon = 84;

/// Shows what stands in for the quests while the list has none.
class EmptyListNote : public Component {
public:
    Ref<Object> List, Note;

protected:
    // Inactive children count as absent, so a list of three hidden rows shows the note just as one
    // without children does. SetActive is called only when the answer has changed.
    void OnUpdate() override {
        if (!List || !Note) return;
        bool empty = true;
        for (const auto& child : List->Children()) empty = empty && !child->ActiveSelf();
        if (Note->ActiveSelf() != empty) Note->SetActive(empty);
    }
};

/// A quest board on a disc, in the middle of the empty list.
void AddEmptyNote(ScrollView& list) {
    Object& note = list.Owner().AddChild("NoQuests").Place(anchor::Center, {0, 0}, Vec2(kNoteDisc));
    note.SetSiblingIndex(0);
    Box(note, kSand, kNoteDisc / 2);
    Icon(note, "quest", kGreen, kNoteIcon).Owner().Place(anchor::Center, {0, 0}, Vec2(kNoteIcon));
    // The watcher sits on the list and not on the note, so that hiding the note doesn't switch off
    // what has to show it again.
    auto& watch = list.Owner().Add<EmptyListNote>();
    watch.List = list.Content;
    watch.Note = note;
}

void BuildSlate(Object& root) {
    Box(Sized(root, {}, kButtonHeight + kGap), kSand);
    root.Add<QuestSlate>();
}

void BuildPopUp(Object& root) {
    auto& popUp = root.Add<QuestUIManager>();
    const PopUpFrame frame = MakePopUp(root, {.LandscapeWidth = 560});
    Title(frame.Content, "<QUESTS>");
    CloseButton(frame.Content).OnClick(&popUp, &QuestUIManager::ClosePopUp);
    ScrollView& list = ScrollColumn(frame.Content, "List");
    Sized(list.Owner(), {}, kListHeight);
    AddEmptyNote(list);

    popUp.AndroidBackClosable = true;
    popUp.AnimPanel = frame.Animation;
    popUp.ScrollView = list;
    popUp.ContentToSpawnIn = list.Content;
    popUp.OriginalSlate = kSlateTemplate;
    popUp.QuestCompletedColor = kPebble;
    popUp.QuestActiveColor = kSand;
    popUp.QuestToCollectColor = kGold;
}

}  // namespace

void RegisterQuestPopUp() {
    Templates::Register(kSlateTemplate, BuildSlate);
    Templates::Register(PopUp::QUEST_ADV_POPUP, BuildPopUp);
}

}  // namespace screens
