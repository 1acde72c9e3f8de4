/*
 * Shows the shared TreasureBoxState and reports seat changes to it, while keeping no count of its
 * own. The state's two events invalidate the control, and the next draw() picks one of three looks
 * from what the state then holds. Drawing also drives the clock: draw() has the state start or
 * stop its countdown, whose tick raises an event that leads to the next draw. Going on stage
 * registers the picture with the state and watches the player's seat; leaving the stage undoes
 * both.
 */
#include "features/minigames/treasure/TreasureBox.h"

#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "features/minigames/treasure/TreasureBoxState.h"
#include "features/tabletop/animation/SparkStar.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{64, 64};
constexpr QRectF FINISHED_PLACE{0, 8, 64, 48};
/// The open box overhangs the slot up and to the left.
constexpr QRectF READY_PLACE{-32, -46, 104, 104};
constexpr QPointF NORMAL_PLACE{6, 0};
constexpr std::array STAR_CENTRES{QPointF{8, 36}, QPointF{16, 20}, QPointF{40, 28}};

TreasureBoxState& state() {
    return TreasureBoxState::instance();
}

void placeIn(Image& image, const QRectF& area) {
    image.setSize(layoutScale(area.size()));
    image.setPosition(layoutScale(area.topLeft()));
}

} // namespace

// A table offers the box by its small blind where the user has a list of them, and otherwise by a switch.
bool TreasureBox::checkEnabled(const LoginSuccData& table) {
    if (table.roomType != LoginSuccData::ROOM_TYPE_NORMAL)
        return false;
    // Where the list exists it decides alone, and RoomAct is not read. Whole entries are compared:
    // with "5,10,50" a small blind of 10 is offered the box and one of 1 is not.
    const Value blinds = userField("treasureSb");
    if (blinds.exists())
        return blinds.toString().split(',').contains(QString::number(table.smallBlind));
    return userField("RoomAct").toInt() == 1;
}

int TreasureBox::remainTime() {
    return state().remainTime();
}

std::optional<QString> TreasureBox::reward() {
    return state().reward();
}

bool TreasureBox::isFinished() {
    return state().isFinished();
}

bool TreasureBox::isSitDown() {
    return state().isSitDown();
}

bool TreasureBox::isReady() {
    return state().isReady();
}

void TreasureBox::clearTimer() {
    state().clearTimer();
}

TreasureBox::TreasureBox() {
    setTouchable(false);
    addedToStage.add({this, &TreasureBox::onAdded});
    removedFromStage.add({this, &TreasureBox::onRemoved});
    using namespace UIEventNames;
    context().addEventListener(ROOM_ACTIVITY_TREASURE_BOX_TIME_CHANGE, {this, &TreasureBox::onTimeChange});
    context().addEventListener(ROOM_ACTIVITY_TREASURE_BOX_dATA_INVALIDE, {this, [this] { invalidate(); }});
}

void TreasureBox::initialize() {
    _finished = add<Image>("treasure-box-finished");
    placeIn(*_finished, FINISHED_PLACE);
    _ready = add<Image>("treasure-box-reward");
    placeIn(*_ready, READY_PLACE);
    _normal = add<Image>("treasure-box-normal");
    _normal->setPosition(layoutScale(NORMAL_PLACE));
    for (const QPointF centre : STAR_CENTRES) {
        const auto star = add<SparkStar>();
        star->setPosition(layoutScale(centre));
        _stars.push_back(star);
    }
    _timeLabel = add<Label>(timeText(), textStyles().roomTreasureBoxTF);
    _timeLabel->setTouchable(false);
    setSize(layoutScale(SIZE));
}

QString TreasureBox::timeText() const {
    return Formatter::secondTo0M0S(state().remainTime());
}

void TreasureBox::draw() {
    Control::draw();
    // Finished is tested first, because a finished box has no time left either and would otherwise
    // pass for a ready one.
    if (state().isFinished())
        show(Look::Finished);
    else if (state().remainTime() <= 0)
        show(Look::Ready);
    else
        show(Look::Counting);
    state().updateCountdown();
    // This event belongs to the Ready look, not to Look::Finished. It goes out on each draw that
    // ends in Ready, so listeners may hear it several times for one box.
    if (_look == Look::Ready)
        context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_FINISHED);
}

void TreasureBox::show(Look look) {
    _look = look;
    _finished->setVisible(look == Look::Finished);
    _ready->setVisible(look == Look::Ready);
    _normal->setVisible(look == Look::Counting);
    for (const Ref<SparkStar>& star : _stars)
        star->show(look == Look::Ready);
    _timeLabel->setVisible(look == Look::Counting);
    // The text is set before the label is placed, since its measured width and height enter the
    // position.
    _timeLabel->setText(timeText());
    // Centred on the box's bottom edge from inside: a few pixels below it the action bar begins.
    _timeLabel->setPosition(layoutCenter(0, layoutScale(SIZE.width()), _timeLabel->width()),
                            layoutScale(SIZE.height()) - _timeLabel->height());
}

// The seconds passed along are not needed, as draw() reads the time from the state.
void TreasureBox::onTimeChange(int) {
    invalidate();
}

void TreasureBox::onAdded() {
    state().pictureAdded();
    // An unset seat is no seat, though the empty slot reads 0.
    model().watchData(
        ModelKeys::USER_SELF_SEAT_ID,
        {&_whileOnStage, [this](int) { onSeat(model().getData(ModelKeys::USER_SELF_SEAT_ID, -1)); }});
}

void TreasureBox::onSeat(int seatId) {
    // Seat 0 is a real seat, so the number alone cannot tell it from an empty slot; hasData()
    // does. Without data the player counts as standing.
    const bool seated = seatId >= 0 && model().hasData(ModelKeys::USER_SELF_SEAT_ID);
    state().setSitDown(seated);
    invalidate();
}

void TreasureBox::onRemoved() {
    // A picture off the stage must not go on reporting seats. The state keeps the last seat it was
    // told, and stops its timer when no picture is left.
    _whileOnStage.dropCallbacks();
    state().pictureRemoved();
}

} // namespace cardora
