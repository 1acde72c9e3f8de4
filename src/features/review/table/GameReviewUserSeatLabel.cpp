#include "features/review/table/GameReviewUserSeatLabel.h"

#include "domain/room/GameOverData.h"
#include "features/review/record/GameReviewData.h"
#include "features/review/record/MovedChipsText.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double NAME_WIDTH = 100;
constexpr double RESULT_GAP = 4;
constexpr int FOLD = 2;

/// Where the name line and the hand-type line stand. The hand type lies under the cards of a seat whose plate
/// is above them and over those of a seat whose plate is below, so that neighbours on a full ring keep clear
/// of each other.
struct Placement {
    QPointF name;
    QPointF cardType;
};

Placement placementOf(const QString& position) {
    using Label = GameReviewUserSeatLabel;
    if (position == Label::SEAT_POSITION_RIGHT_TOP || position == Label::SEAT_POSITION_LEFT_TOP)
        return {{0, 0}, {0, 132}};
    if (position == Label::SEAT_POSITION_RIGHT_DOWN || position == Label::SEAT_POSITION_LEFT_DOWN)
        return {{0, 100}, {0, -6}};
    if (position == Label::SEAT_POSITION_BOTTOM)
        return {{0, 110}, {0, 0}};
    return {{0, 0}, {0, 140}};
}

void centreOn(Label& line, QPointF centre) {
    line.setPosition(centre.x() - line.width() / 2, centre.y());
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
    const Placement placement = placementOf(_seatPostion);
    const QPointF name = layoutScale(placement.name);
    centreOn(*_name, name);
    centreOn(*_result, {name.x(), _name->bounds().bottom() + layoutScale(RESULT_GAP)});
    centreOn(*_cardType, layoutScale(placement.cardType));
}

} // namespace cardora
