#include "features/review/table/GameReviewUserSeatLabel.h"

#include "domain/room/GameOverData.h"
#include "features/review/record/GameReviewData.h"
#include "features/review/record/MovedChipsText.h"
#include "features/review/table/GameReviewUserSeat.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

#include <map>

namespace cardora {

namespace {

constexpr double NAME_WIDTH = 100;
constexpr double RESULT_GAP = 4;
constexpr int FOLD = 2;
/// From a side seat's cards to its hand type, which stands on the table's side of them.
constexpr double SIDE_GAP = 8;

/// How a line is placed on its x: by its centre, or by the edge that faces the seat's cards.
enum class Anchor { Centre, LeftEdge, RightEdge };

/// Where the name line stands, and the hand-type line, from the label's origin, which lies centred over the
/// seat's cards. A seat at the top or the bottom of the ring has its hand type under or over its cards. A
/// seat at a side has it beside its cards on the table's side, level with their foot when its plate is above
/// them and with their head when it is below, so that it keeps clear of the hand type of the seat above or
/// below it on the ring, which would otherwise run into it on one line.
struct Placement {
    QPointF name;
    QPointF cardType;
    Anchor anchor = Anchor::Centre;
    /// The hand type's y is that of its middle rather than its top.
    bool centredOnY = false;
};

const std::map<QString, Placement>& placements() {
    using Label = GameReviewUserSeatLabel;
    const double side = GameReviewUserSeat::cardsSize().width() / 2 + SIDE_GAP;
    // Under a plate above, the cards' foot lies 60 + their height below the origin; over a plate below, their
    // head lies 20 below it.
    const double foot = 60 + GameReviewUserSeat::cardsSize().height();
    const double head = 20;
    static const std::map<QString, Placement> table{
        {Label::SEAT_POSITION_UP, {{0, 0}, {0, 140}}},
        {Label::SEAT_POSITION_RIGHT_TOP, {{0, 0}, {-side, foot}, Anchor::RightEdge, true}},
        {Label::SEAT_POSITION_RIGHT_DOWN, {{0, 100}, {-side, head}, Anchor::RightEdge, true}},
        {Label::SEAT_POSITION_BOTTOM, {{0, 110}, {0, 0}}},
        {Label::SEAT_POSITION_LEFT_TOP, {{0, 0}, {side, foot}, Anchor::LeftEdge, true}},
        {Label::SEAT_POSITION_LEFT_DOWN, {{0, 100}, {side, head}, Anchor::LeftEdge, true}},
    };
    return table;
}

void centreOn(Label& line, QPointF centre) {
    line.setPosition(centre.x() - line.width() / 2, centre.y());
}

void place(Label& line, const Placement& placement) {
    const QPointF at = layoutScale(placement.cardType);
    const double x = placement.anchor == Anchor::LeftEdge    ? at.x()
                     : placement.anchor == Anchor::RightEdge ? at.x() - line.width()
                                                             : at.x() - line.width() / 2;
    line.setPosition(x, placement.centredOnY ? at.y() - line.height() / 2 : at.y());
}

} // namespace

QString GameReviewUserSeatLabel::positionStyleAt(int slot) {
    switch (slot) {
    case 1: return SEAT_POSITION_RIGHT_TOP;
    case 2: return SEAT_POSITION_RIGHT_DOWN;
    case 3:
    case 4:
    case 5: return SEAT_POSITION_BOTTOM;
    case 6: return SEAT_POSITION_LEFT_DOWN;
    case 7: return SEAT_POSITION_LEFT_TOP;
    default: return SEAT_POSITION_UP;
    }
}

GameReviewUserSeatLabel::GameReviewUserSeatLabel(int seatId) : _mySeatid(seatId) {
    setTouchable(false);
}

void GameReviewUserSeatLabel::initialize() {
    _name = add<Label>(QString(), textStyles().gameReviewLoseChipLabelFmt);
    textStyles().tryUseTextField(*_name, textStyles().gameReviewLoseChipLabelFmt);
    _result = add<Label>(QString(), textStyles().gameReviewListContentdarkFmt);
    _cardType = add<Label>(QString(), textStyles().gameReviewCardTypeFoldLabelFmt);
}

void GameReviewUserSeatLabel::setSeatPostion(const QString& position) {
    _seatPostion = position;
    invalidate(Invalid::Layout);
}

void GameReviewUserSeatLabel::setData(const Ref<const GameReviewData>& hand) {
    _data = hand;
    if (!hand)
        return;
    validate();
    const QString fold = Localization::getArrayText("ROOM.OPERATION_TYPE", FOLD);
    _cardType->setText(fold);
    _cardType->setVisible(true);
    if (const GameReviewPlayerListData* player = hand->player(_mySeatid)) {
        if (player->isWin && _cardType->text() == fold)
            _cardType->setVisible(false);
        _result->setFormat(player->isWin ? textStyles().gameReviewWinChipLabelFmt
                                         : textStyles().gameReviewListContentdarkFmt);
        _result->setText(movedChipsText(*player, false));
        Formatter::spliceSingleLineLongString(player->name, layoutScale(NAME_WIDTH), *_name);
        if (hand->gameOverData) {
            for (const GameOverData::Player& shown : hand->gameOverData->playerList) {
                if (shown.seatId != _mySeatid)
                    continue;
                const bool isType = shown.cardType >= GameOverData::TYPE_PIE_CARD &&
                                    shown.cardType <= GameOverData::TYPE_ROYAL_FLUSH;
                _cardType->setVisible(isType);
                if (isType)
                    _cardType->setText(Localization::getArrayText("ROOM.CARD_TYPE", shown.cardType - 1));
            }
        }
    }
    invalidate(Invalid::Layout);
}

void GameReviewUserSeatLabel::draw() {
    Control::draw();
    const auto found = placements().find(_seatPostion);
    const Placement& placement =
        found != placements().end() ? found->second : placements().at(SEAT_POSITION_UP);
    const QPointF name = layoutScale(placement.name);
    centreOn(*_name, name);
    centreOn(*_result, {name.x(), _name->bounds().bottom() + layoutScale(RESULT_GAP)});
    place(*_cardType, placement);
}

} // namespace cardora
