#include "features/chat/ChatPop.h"
#include "features/dealer/DealerImageChoice.h"
#include "features/players/cards/SelfUserInfoPopUp.h"
#include "features/players/cards/UserInfoPopUp.h"
#include "features/review/GameReviewPopUp.h"
#include "features/table/frame/TableDealer.h"
#include "features/table/leaving/QuickSettingPanel.h"
#include "framework/Layout.h"
#include "platform/device/Device.h"
#include "platform/widgets/Label.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

constexpr int OWN_SEAT = 0;
constexpr int OTHER_SEAT = 2;
/// How far a frame's middle may lie from the screen's, in design pixels: a close button half outside its
/// corner widens it on one side.
constexpr double OFF_CENTRE = 20;

/// The table's pop-ups on a wide screen, a long one, the common one and an older, squarer one.
class TableAtEachScreen : public TableJourney, public testing::WithParamInterface<QSize> {
protected:
    TableAtEachScreen() { device().facts.screenSize = GetParam(); }

    void tapSeat(int seatId) {
        advance(1s);
        tapAt(seat(seatId).stageBounds().center());
    }

    /// The pop-up lies on the screen, in its middle when it is one that stands there, and every text of it
    /// inside its frame.
    void look(const Query& popUp, const QString& name, bool isCentred = true) {
        waitFor(popUp);
        advance(1s);
        const QRectF frame = find(popUp)->stageBounds();
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(GetParam())).contains(frame)) << name.toStdString();
        if (isCentred) {
            EXPECT_NEAR(frame.center().x(), GetParam().width() / 2.0, layoutScale(OFF_CENTRE))
                << name.toStdString() << " from " << frame.left() << " to " << frame.right();
            EXPECT_NEAR(frame.center().y(), GetParam().height() / 2.0, layoutScale(OFF_CENTRE))
                << name.toStdString() << " from " << frame.top() << " to " << frame.bottom();
        }
        for (const auto& label : findAll(ofType<Label>().within(popUp)))
            EXPECT_TRUE(frame.contains(label->stageBounds()))
                << name.toStdString() << ": " << label->shownText().toStdString();
        shot(QString("screens/%1x%2-%3").arg(GetParam().width()).arg(GetParam().height()).arg(name));
        pressBack();
        waitForNo(popUp);
    }
};

} // namespace

TEST_P(TableAtEachScreen, EveryPopUpKeepsItsTextsInsideItsFrame) {
    sitAt();
    tap(picture("chat-chat-btn-up"));
    look(ofType<ChatPop>(), "chat", false);

    pressBack();
    look(ofType<QuickSettingPanel>(), "quick-settings", false);
    pressBack();
    advance(500ms);
    tap(textOf("ROOM.GAME_REVIEW_POP_UP_TITLE"));
    look(ofType<GameReviewPopUp>(), "review");

    advance(1s);
    tap(ofType<TableDealer>());
    advance(700ms);
    tap(textOf("ROOM.CHANGE_DEALER"));
    look(ofType<DealerImageChoice>(), "dealer-choice");

    tapSeat(OWN_SEAT);
    look(ofType<SelfUserInfoPopUp>(), "own-card");
    tapSeat(OTHER_SEAT);
    look(ofType<UserInfoPopUp>(), "other-card");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TableAtEachScreen,
    testing::Values(QSize(1280, 720), QSize(1920, 1080), QSize(2400, 1080), QSize(1024, 768)),
    [](const testing::TestParamInfo<QSize>& size) {
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

} // namespace cardora
