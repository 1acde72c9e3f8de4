#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Button;
class GameReviewListInfoPopUp;
class PageHint;
struct GameReviewData;
template <class Item>
class List;

/// The last hands that the player took part in, one page a hand, the newest first shown. Its detail button
/// lists the actions of the hand on the page.
class GameReviewPopUp : public DefaultPopUp {
public:
    GameReviewPopUp();

    /// Opens on the newest hand.
    void show();
    void hide();

    /// The hand shown.
    [[nodiscard]] int pageIndex() const;
    [[nodiscard]] const GameReviewListInfoPopUp& detail() const { return *_detail; }

protected:
    void initialize() override;
    void addToStageHandler() override;
    void onPassiveLeaveRoom() override;

private:
    void addButtons();
    void addList();
    void previous();
    void next();
    void openDetail();
    void addKeptHand();
    void showTurns();

    Ref<List<Ref<const GameReviewData>>> _list;
    Ref<Button> _previous;
    Ref<Button> _next;
    Ref<GameReviewListInfoPopUp> _detail;
    Ref<PageHint> _hint;
};

} // namespace cardora
