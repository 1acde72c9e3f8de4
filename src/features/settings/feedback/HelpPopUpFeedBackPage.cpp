#include "features/settings/feedback/HelpPopUpFeedBackPage.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/feedback/FeedbackVO.h"
#include "features/settings/feedback/FeedbackMessageBox.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/ImagePicker.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/storage/Pictures.h"
#include "ui/effects/Juhua.h"
#include "ui/hints/PageHint.h"
#include "ui/hub/UIControl.h"
#include "ui/rows/NewFeedBackItemRender.h"
#include "ui/tabs/NewCommonTabBar.h"
#include "ui/widgets/ListShades.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

#include <array>

namespace cardora {

namespace {

constexpr double TAB_BAR_HEIGHT = 54;
constexpr double GAP = 14;
constexpr double BESIDE_FIELD = 160;
constexpr double FIELD_HEIGHT = 180;
constexpr QSizeF PICTURE_BUTTON{160, 90};
constexpr char PICTURE_UP[] = "feed-back-upload-btn-up-icon";
constexpr char PICTURE_DOWN[] = "feed-back-upload-btn-down-icon";
constexpr auto PREVIEW_DELAY = 500ms;
/// Far longer than a phone takes to scale the largest photo; past it the preview waits for the rest.
constexpr Duration LONGEST_FITTING = 5s;
constexpr double ROW_GAP = 8;

/// The kinds by tab, with the prompts that the empty field shows for them.
struct Kind {
    FeedbackType type;
    const char* prompt;
};
constexpr std::array<Kind, 4> KINDS{{
    {FeedbackType::Payment, "SETTING.FEEDBACK_PAY_QUESTION"},
    {FeedbackType::Account, "SETTING.FEEDBACK_ACCOUNT_NUMBER_QUESTION"},
    {FeedbackType::GameProblem, "SETTING.FEEDBACK_GAME_QUESTION"},
    {FeedbackType::Advice, "SETTING.FEEDBACK_ADVICE"},
}};

QStringList prompts() {
    QStringList texts;
    for (const Kind& kind : KINDS)
        texts << Localization::getText(kind.prompt);
    return texts;
}

ImagePicker* picker() {
    return findExtension<ImagePicker>();
}

} // namespace

HelpPopUpFeedBackPage::HelpPopUpFeedBackPage(double width, double height) : _size(width, height) {
    setSize(_size);
}

HelpPopUpFeedBackPage::~HelpPopUpFeedBackPage() = default;

void HelpPopUpFeedBackPage::initialize() {
    _tabBar = add<NewCommonTabBar>(Localization::getStringArray("SETTING.HELP_PAGE_FEED_BACK_ITEM"),
                                   _size.width(), TAB_BAR_HEIGHT);
    _tabBar->addEventListener(TabBar::TAB_CHANGE, {this, &HelpPopUpFeedBackPage::onTypeChange});

    const double gap = layoutScale(GAP);
    const QRectF field(0, layoutScale(TAB_BAR_HEIGHT) + gap,
                       _size.width() - layoutScale(BESIDE_FIELD) - 2 * gap, layoutScale(FIELD_HEIGHT));
    const QRectF room(field.right(), field.top(), _size.width() - field.right(), field.height());
    _messageBox = std::make_unique<FeedbackMessageBox>(*this, field, room, prompts());
    _messageBox->sent.add({this, &HelpPopUpFeedBackPage::send});
    if (picker())
        addPictureButton({field.right() + gap, field.top() + gap, layoutScale(PICTURE_BUTTON.width()),
                          layoutScale(PICTURE_BUTTON.height())});
    addHistory(field.bottom() + gap);
    model().watchData(ModelKeys::USER_FEEDBACK_LIST, {this, &HelpPopUpFeedBackPage::onHistory});
}

void HelpPopUpFeedBackPage::addPictureButton(const QRectF& area) {
    _pictureButton = add<Image>(PICTURE_UP);
    fitTo(*_pictureButton, area);
    _pictureButton->touched.add({this, &HelpPopUpFeedBackPage::onPictureTouch});
    _waiting = make<Juhua>();
    _waiting->setTouchable(false);
}

void HelpPopUpFeedBackPage::addHistory(double top) {
    _history = add<List<Ref<FeedbackVO>>>(rowsOf<NewFeedBackItemRender>);
    _history->setLayout({.gap = layoutScale(ROW_GAP),
                         .padding = {0, layoutScale(ROW_GAP), 0, layoutScale(ROW_GAP)},
                         .horizontalAlign = Align::Stretch});
    _history->setVariableItemSize(true);
    _history->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _history->setScrollBars(ScrollBars::None);
    fitTo(*_history, {0, top, _size.width(), _size.height() - top});
    _shades = addListShades(*this, {0, top, _size.width(), _size.height() - top});
    _hint = add<PageHint>();
}

void HelpPopUpFeedBackPage::onTypeChange(int index) {
    if (index < 0 || index >= std::ssize(KINDS))
        return;
    _type = KINDS[index].type;
    _messageBox->showPrompt(index);
}

void HelpPopUpFeedBackPage::send(const QString& text) {
    context().dispatchEventWith(
        CommandEventNames::SEND_USER_FEEDBACK,
        {.type = _type, .content = text, .bitmapData = _upImage, .jpegData = _upData});
    cleanImageLoadData();
}

void HelpPopUpFeedBackPage::onPictureTouch(const Touch& touch) {
    switch (_pictureTouches.check(touch, *_pictureButton)) {
    case TouchHelper::TOUCH_BEGIN:
        if (_preview.isNull())
            _pictureButton->setTexture(Image(PICTURE_DOWN).texture());
        break;
    case TouchHelper::TOUCH_END:
        if (_preview.isNull())
            _pictureButton->setTexture(Image(PICTURE_UP).texture());
        break;
    case TouchHelper::CLICK:
        _preview = {};
        _pictureButton->setTexture(Image(PICTURE_UP).texture());
        SoundManager::playButtonClickSound();
        if (ImagePicker* found = picker(); found && found->isAvailable()) {
            showWaiting(true);
            found->pick({this, &HelpPopUpFeedBackPage::onPicked}, stage().snapshot());
        }
        break;
    case TouchHelper::TOUCH_MOVE: break;
    }
}

void HelpPopUpFeedBackPage::onPicked(const PickedImage& picked) {
    // An iPhone's chooser takes the game's textures with it.
    if (runtimeInfo().isIos7() && runtimeInfo().device() == "iphone")
        UIControl::instance().addTexturesRestoringTip();
    _upImage = picked.picture;
    _upData = picked.jpeg;
    if (picked.isUnreadable) {
        showWaiting(false);
        return Utils::showTopTipById("COMMON.PICTURE_UNREADABLE");
    }
    if (_upImage.isNull())
        return showWaiting(false);
    const QSize box = layoutScale(PICTURE_BUTTON).toSize();
    _fitting = beside::start([picture = _upImage, box] { return Pictures::fitted(picture, box); });
    _fittingDeadline = Clock::now() + LONGEST_FITTING;
    _previewDelay = setTimeout(
        PREVIEW_DELAY, {this, [this] {
                            FrameLoop::instance().enterFrame.add({this, &HelpPopUpFeedBackPage::showPreview});
                        }});
}

// Once the picture has been scaled, which a large photo takes a while for.
void HelpPopUpFeedBackPage::showPreview() {
    if (_fitting.isPending() && !_fitting.isReady() && Clock::now() < _fittingDeadline)
        return;
    FrameLoop::instance().enterFrame.remove({this, &HelpPopUpFeedBackPage::showPreview});
    showWaiting(false);
    if (!_fitting.isPending() || !_pictureButton)
        return;
    _preview = _fitting.take();
    _pictureButton->setTexture(Texture::fromImage(_preview));
    _pictureButton->setSize(layoutScale(PICTURE_BUTTON));
}

void HelpPopUpFeedBackPage::showWaiting(bool isWaiting) {
    if (!_pictureButton)
        return;
    if (!isWaiting)
        return _waiting->removeFromParent();
    addChild(_waiting);
    _waiting->centerAt(_pictureButton->bounds().center());
}

void HelpPopUpFeedBackPage::cleanImageLoadData() {
    _previewDelay.cancel();
    FrameLoop::instance().enterFrame.remove({this, &HelpPopUpFeedBackPage::showPreview});
    _fitting = {};
    showWaiting(false);
    if (!_preview.isNull() && _pictureButton)
        _pictureButton->setTexture(Image(PICTURE_UP).texture());
    _preview = {};
    _upImage = {};
    _upData = {};
}

void HelpPopUpFeedBackPage::onHistory(const ListOrHint<FeedbackVO>& history) {
    const auto* entries = std::get_if<RecordList<FeedbackVO>>(&history);
    const bool hasEntries = entries && !entries->empty();
    showListShades(_shades, hasEntries);
    _hint->clear();
    if (!model().hasData(ModelKeys::USER_FEEDBACK_LIST))
        _hint->waitOver(_history->bounds());
    else if (!entries)
        _hint->sayOver(_history->bounds(), std::get<QString>(history));
    else if (!hasEntries)
        _hint->sayOver(_history->bounds(), Localization::getText("SETTING.NO_FEEDBACK_HINT"));
    _history->setItems(hasEntries ? *entries : RecordList<FeedbackVO>{});
}

// A draft of one account is not the next one's.
} // namespace cardora
