/*
 * Plays a dev server that announces a newer release against the game's update prompt, and checks
 * when the prompt shows, what its box and buttons lead to and what a restart remembers. The newest
 * release has to be set before the launch, because the start-up check reads it then. Later checks
 * are raised by hand with CHECK_VERSION after a login, and these ask even when the start-up prompt
 * has been silenced.
 */
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/service/ICookieService.h"
#include "platform/device/Device.h"
#include "platform/widgets/PopUpManager.h"
#include "tests/support/Journey.h"
#include "ui/inputs/CommonCheck.h"
#include "ui/update/PromptUpdate.h"

namespace cardora {

namespace {

const devserver::Release NEWER{
    .version = "3.1.2",
    .title = "Phiên bản 3.1.2 đã có!",
    .message =
        "Bản cập nhật mới mang đến:\n• Sảnh giải đấu nhanh hơn, dễ tìm bàn hơn\n• Người chia bài mới cho các "
        "bàn "
        "cao cấp\n• Vòng quay may mắn mỗi ngày với phần thưởng lớn hơn\n• Sửa lỗi hiển thị chip khi tất tay\n"
        "Cập nhật ngay để không bỏ lỡ sự kiện Tết!",
    .updateUrl = "http://127.0.0.1:8470/store/cardora.html",
};

class Update : public Journey {};

TEST_F(Update, ANewerVersionIsOfferedAtStartUpUntilItsBoxIsTicked) {
    // The ticked box has to outlive this run: the cookie written in here is what keeps the prompt
    // away at the second launch.
    earlierRun([&] {
        server.world().settings.newest = NEWER;
        launch();
        waitFor(text(NEWER.title));
        advance(2s);
        shot("ui/update-prompt");
        EXPECT_EQ(model().getData(ModelKeys::HAS_POP_UP), true);
        tap(textOf("COMMON.UPDATE_NOT_PROMPT"));
        EXPECT_TRUE(find<CommonCheck>()->isSelected());
        tap(named("close"));
        EXPECT_FALSE(sees(ofType<PromptUpdate>()));
        // The key ends in 3.1.1, the version that offers are compared with, and not in the 3.1.2
        // on offer.
        EXPECT_TRUE(cookieService().readBoolean("PromptUpdate.notPrompt.3.1.1"));
    });
    server.world().settings.newest = NEWER;
    launch();
    advance(2s);
    EXPECT_FALSE(sees(ofType<PromptUpdate>())) << "the box holds after a restart";

    logIn();
    context().dispatchEventWith(CommandEventNames::CHECK_VERSION, true);
    frames(1);
    EXPECT_TRUE(sees(text(NEWER.title))) << "the settings' check asks all the same";
    tap(textOf("COMMON.UPDATE_UPDATE_NOW"));
    EXPECT_EQ(device().openedUrls(), QStringList{NEWER.updateUrl});
    EXPECT_FALSE(sees(ofType<PromptUpdate>()));
}

TEST_F(Update, BackClosesThePromptWithoutAWishAndAShorterVersionIsNoNews) {
    server.world().settings.newest = NEWER;
    launch();
    waitFor(text(NEWER.title));
    pressBack();
    EXPECT_FALSE(sees(ofType<PromptUpdate>()));
    // Closing without a tick stores no wish, so the start-up prompt is not held back.
    EXPECT_FALSE(PromptUpdate::checkNotPrompt());

    server.world().settings.newest = {.version = "3.2", .title = "Bản cũ"};
    logIn();
    context().dispatchEventWith(CommandEventNames::CHECK_VERSION, true);
    frames(1);
    EXPECT_FALSE(sees(text("Bản cũ"))) << "3.2 counts less than 3.1.1";
    // With nothing newer to offer, the check still answers with a text.
    waitFor(textOf("COMMON.UPDATE_LASTEST_VERSION"));
}

} // namespace

} // namespace cardora
