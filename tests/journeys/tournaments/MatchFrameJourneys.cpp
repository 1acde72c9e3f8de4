/*
 * Opens a bare tournament pop-up frame and measures its layout: the title row between its two
 * emblems and the picture in the corner. A small subclass gives the tests the base's protected
 * parts and sizes, so that expected places are worked out from the frame's own constants. A
 * changed title is laid out at the next redraw, so each change needs some time to pass before it
 * is measured.
 */
#include "features/tournaments/MatchCommonPopUp.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/widgets/Label.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

/// A frame with a title of its choice, as the tournament pop-ups set theirs.
class TitledFrame : public MatchCommonPopUp {
public:
    explicit TitledFrame(QString title) : _title(std::move(title)) {}

    void retitle(const QString& title) {
        titleLabel->setText(title);
        invalidate();
    }

    [[nodiscard]] QRectF rowOnStage() const { return titleSprite->stageBounds(); }
    // From the left emblem's right edge to the right emblem's left edge, the room that the title
    // takes up.
    [[nodiscard]] double iconGap() const { return rightIcon->x() - (lefticon->x() + lefticon->width()); }
    // Measured in the frame's own coordinates, so it compares directly with the pop-up's width and
    // height.
    [[nodiscard]] QRectF pictureBounds() const { return pokerBg->boundsIn(*this); }
    [[nodiscard]] double popUpWidth() const { return POPUP_WIDTH; }
    [[nodiscard]] double popUpHeight() const { return POPUP_HEIGHT; }
    [[nodiscard]] double bottomBand() const { return BOTTOM_HEIGHT; }
    [[nodiscard]] double headerBand() const { return HEADER_HEIGHT; }

protected:
    void initialize() override {
        // Runs first, so that the title is set on a label that the base has already prepared.
        MatchCommonPopUp::initialize();
        titleLabel->setText(_title);
    }

private:
    QString _title;
};

class MatchFrame : public Journey {
protected:
    Ref<TitledFrame> openFrame(const QString& title) {
        logIn();
        auto frame = make<TitledFrame>(title);
        frame->open();
        advance(500ms);
        return frame;
    }
};

TEST_F(MatchFrame, CentresItsTitleBetweenTheEmblemsAtEveryRedraw) {
    const auto frame = openFrame(QString::fromUtf8("Giải đấu"));
    // The frame's corner on the stage, taken once the opening is over; the row's bounds are on the
    // stage too.
    const QPointF origin = frame->localToGlobal({0, 0});
    auto expectCentred = [&] {
        const QRectF row = frame->rowOnStage();
        EXPECT_NEAR(row.center().x(), origin.x() + frame->popUpWidth() / 2, 1.5);
        EXPECT_NEAR(row.center().y(), origin.y() + frame->headerBand() / 2, 1.5);
    };
    expectCentred();
    EXPECT_EQ(count(picture("match-title-icon")), 2);
    shot("tournaments-match-frame");

    frame->retitle(QString::fromUtf8("Quy tắc giải đấu tuần"));
    advance(100ms);
    expectCentred();

    // With no text the row shrinks to the emblems and the gap between them, 16 layout units, and
    // still has to be centred.
    frame->retitle(QString());
    advance(100ms);
    expectCentred();
    EXPECT_NEAR(frame->iconGap(), layoutScale(16.0), 1);
}

TEST_F(MatchFrame, RestsItsPictureInTheLowerRightCorner) {
    const auto frame = openFrame(QString::fromUtf8("Đăng ký"));
    const QRectF shown = frame->pictureBounds();
    EXPECT_NEAR(shown.right(), frame->popUpWidth(), 1);
    // The picture stops 2 layout units above the bottom band, not at the frame's lower edge.
    EXPECT_NEAR(shown.bottom(), frame->popUpHeight() - frame->bottomBand() - layoutScale(2.0), 1);
    EXPECT_TRUE(sees(picture("match-pop-up-poker-bg")));
}

} // namespace

} // namespace cardora
