#pragma once

#include "game/table/popups/TablePopUp.h"

namespace game {

enum class RestartPoUpResponseEnum { Continue, Restart, ConfigureGame };

/// Asks whether to give the deal up, at the player's wish or for want of moves.
class RestartPopUp : public TablePopUp {
public:
    static constexpr const char* kAlias = "RestartPopUp";

    /// Which header the next showing has.
    static inline bool NoMoreMoves = false;
    /// After the exit animation. Emptied by that and by every showing, so subscribe after showing.
    static inline Signal<RestartPoUpResponseEnum> OnClose;
    /// Before the exit animation.
    static inline Signal<RestartPoUpResponseEnum> OnCloseClicked;

    /// The two headers.
    Ref<Object> RestartGO, NoMoreMovesGO;
    RestartPoUpResponseEnum Selected = RestartPoUpResponseEnum::Continue;

    void CloseClick() { Choose(Selected, RestartPoUpResponseEnum::Continue); }
    void RestartClick() { Choose(Selected, RestartPoUpResponseEnum::Restart); }
    void ConfigureGame() { Choose(Selected, RestartPoUpResponseEnum::ConfigureGame); }

private:
    void Opening() override {
        Selected = RestartPoUpResponseEnum::Continue;
        OnClose.Clear();
        RestartGO->SetActive(!NoMoreMoves);
        NoMoreMovesGO->SetActive(NoMoreMoves);
    }
    void Closing() override { OnCloseClicked.Raise(Selected); }
    void Closed() override { OnClose.RaiseAndClear(Selected); }
};

}  // namespace game
