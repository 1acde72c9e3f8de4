#include "features/profile/accounts/AccountBindPopUp.h"
#include "features/profile/accounts/CreateMirrunAccountPopUp.h"
#include "features/profile/bank/newCashPopup.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/profile/edit/UserInfoEditPopupPage.h"
#include "features/profile/glory/GloryPopUp.h"
#include "framework/Layout.h"
#include "platform/device/Device.h"
#include "platform/widgets/Label.h"
#include "tests/support/Journey.h"
#include "ui/photos/HeadImageFrame.h"

namespace cardora {

namespace {

/// The player's own corner on a wide screen, a long one, the common one and an older, squarer one.
class ProfileAtEachScreen : public Journey, public testing::WithParamInterface<QSize> {
protected:
    ProfileAtEachScreen() { device().facts.screenSize = GetParam(); }

    /// What shows lies on the screen, and every text of it inside its frame.
    void look(const Query& shown, const QString& name) {
        waitFor(shown);
        advance(1s);
        const QRectF frame = find(shown)->stageBounds();
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(GetParam())).contains(frame)) << name.toStdString();
        EXPECT_NEAR(frame.center().x(), GetParam().width() / 2.0, layoutScale(OFF_CENTRE))
            << name.toStdString() << " from " << frame.left() << " to " << frame.right();
        for (const auto& label : findAll(ofType<Label>().within(shown)))
            EXPECT_TRUE(frame.contains(label->stageBounds()))
                << name.toStdString() << ": " << label->shownText().toStdString();
        shot(QString("profile/%1x%2-%3").arg(GetParam().width()).arg(GetParam().height()).arg(name));
    }

    /// The most that the records may leave empty at the panel's bottom, in design pixels.
    static constexpr double EMPTY_BELOW_RECORDS = 40;
    /// How far a frame's middle may lie from the screen's, in design pixels: a close button half outside
    /// its corner widens it on one side.
    static constexpr double OFF_CENTRE = 20;
};

} // namespace

TEST_P(ProfileAtEachScreen, ThePanelAndEveryPopUpKeepTheirTextsInsideTheirFrames) {
    logIn();
    tap(picture("main_user_image_cover"));
    look(ofType<UserDetailsPage>(), "details");
    // The records fill the panel, which is as tall as the screen allows, whatever the screen's shape.
    const QRectF panel = find(ofType<UserDetailsPage>())->stageBounds();
    const QRectF lastLine = find(textOf("LOGIN.NEWEST_ACHI_TEXT"))->stageBounds();
    EXPECT_GE(lastLine.bottom(), panel.bottom() - layoutScale(EMPTY_BELOW_RECORDS))
        << "the records end at " << lastLine.bottom() << " in a panel down to " << panel.bottom();

    tap(textOf("LOGIN.USER_INFO_PAGE_BANK_BTN_LABEL"));
    look(ofType<newCashPopup>(), "bank");
    pressBack();
    advance(0.5s);

    tap(textOf("LOGIN.USER_INFO_PAGE_MORE_GLORY_BTN_LABEL"));
    look(ofType<GloryPopUp>(), "achievements");
    pressBack();
    advance(0.5s);

    tap(ofType<HeadImageFrame>().within(ofType<UserDetailsPage>()));
    look(ofType<UserInfoEditPopupPage>(), "editor");
    tap(textOf("LOGIN.UPGRADE_TO_VX_ACCOUNT").within(ofType<UserInfoEditPopupPage>()));
    look(ofType<AccountBindPopUp>(), "binding-offer");
    const auto buttons = findAll(textOf("HALL.FACEBOOK_ACCOUNT_BIND_BTN_TEXT"));
    ASSERT_EQ(buttons.size(), 2U);
    tapAt(buttons[1]->stageBounds().center());
    look(ofType<CreateMirrunAccountPopUp>(), "account-creation");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ProfileAtEachScreen,
    testing::Values(QSize(1280, 720), QSize(1920, 1080), QSize(2400, 1080), QSize(1024, 768)),
    [](const testing::TestParamInfo<QSize>& size) {
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

} // namespace cardora
