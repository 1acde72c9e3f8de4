/*
 * Builds the profile editor: preview, nickname, sex and account area in the left column, the grid
 * of faces beside it and the save button below. User data flows in through the model's watchers
 * and refreshFromUser(), which set the toggle groups silently, while the player's own choices come
 * through the groups' changed signals and alter only the preview. save() gathers the widgets'
 * state into one edit and dispatches it. A picked photo takes another path: it goes to an upload
 * task at once, without waiting for the save button.
 */
#include "features/profile/edit/UserInfoEditPopupPage.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "features/profile/accounts/AccountOffer.h"
#include "features/profile/edit/FacePicture.h"
#include "features/profile/edit/HeadImageSelector.h"
#include "features/profile/edit/ImageUploadTask.h"
#include "features/profile/edit/UserInfoEdit.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/task/TaskExecutor.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/vendor/VendorExtension.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/ScrollContainer.h"
#include "platform/widgets/TextInput.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/Juhua.h"
#include "ui/inputs/SettingCheck.h"
#include "ui/photos/HeadImageFrame.h"
#include "util/BlackWords.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

constexpr QSizeF SIZE{810, 520};
constexpr double BOTTOM_BAND = 108;
constexpr double LEFT_COLUMN = 280;
constexpr double EDGE = 16;
constexpr double COLUMN_INSET = 20;

constexpr double PREVIEW_TOP = 20;
constexpr double PREVIEW = 100;
constexpr double NICK_TOP = 134;
constexpr QSizeF NICK{240, 52};
constexpr int NICK_MAX_CHARS = 32;
constexpr double SEX_TOP = 198;
constexpr double SEX_GAP = 130;
constexpr double ACCOUNT_BUTTON_GAP = 10;
constexpr double ACCOUNT_FOOT_GAP = 12;
constexpr double TIP_INSET = 10;
constexpr double ACCOUNT_BUTTON_WIDTH = 200;
constexpr double TILE_GAP = 14;
constexpr QSizeF SAVE_BUTTON{220, 70};
/// The preview while the picked photo goes up.
constexpr double UPLOADING_ALPHA = 0.5;

constexpr char YIDONG[] = "yidong";

QString storedLoginType() {
    return cookieService().readString(CookieKeys::LOGIN_TYPE);
}

QString faceName(int id) {
    return "imgface_" + QString::number(id);
}

} // namespace

// The picker may be null on a device without that extension; the upload tile is then never made,
// and the code that uses it checks the picker first.
UserInfoEditPopupPage::UserInfoEditPopupPage()
    : DefaultPopUp(SIZE.width(), SIZE.height(), DEFAULT_BAND_HEIGHT, BOTTOM_BAND),
      _picker(findExtension<ImagePicker>()) {}

void UserInfoEditPopupPage::show() {
    // Showing the page again rereads the user data, so edits that were not saved are replaced.
    // Before initialize() has run this does nothing.
    refreshFromUser();
    if (!isOpen())
        open();
}

void UserInfoEditPopupPage::hide() {
    removeFromParent();
}

void UserInfoEditPopupPage::initialize() {
    // The order matters: the sex choice and the grid report to the preview frame, so the frame
    // comes first, and the watchers write to widgets of the earlier steps, so they are bound last.
    DefaultPopUp::initialize();
    addPreviewAndNick();
    addSexChoice();
    addAccountArea();
    addFaceGrid();
    addSaveButton();
    bindWatchers();
}

void UserInfoEditPopupPage::addPreviewAndNick() {
    const double left = layoutScale(EDGE + COLUMN_INSET);
    // The inset is taken from both sides: 280 - 2 * 20 leaves 240 design pixels, just the width of
    // the nickname field, and the 100 wide preview stands 70 in from the left.
    const double width = layoutScale(LEFT_COLUMN - 2 * COLUMN_INSET);
    _headImageFrame = add<HeadImageFrame>();
    _headImageFrame->setSize(layoutScale(QSizeF(PREVIEW, PREVIEW)));
    _headImageFrame->setPosition(left + (width - _headImageFrame->width()) / 2, layoutScale(PREVIEW_TOP));
    // Only made and placed here; showUploading() adds it to the page and removes it again.
    _uploadSpinner = make<Juhua>();
    _uploadSpinner->setTouchable(false);
    _uploadSpinner->setPosition(_headImageFrame->bounds().center());

    _nick = add<TextInput>(Skins::inputScale9Textures, textStyles().middleLightTextFormat);
    _nick->setSize(layoutScale(NICK));
    _nick->setPadding(layoutScale(Padding(12, 0, 44, 0)));
    _nick->setMaxChars(NICK_MAX_CHARS);
    _nick->setPosition(left + (width - _nick->width()) / 2, layoutScale(NICK_TOP));
    _nick->entered.add({_nick.get(), &TextInput::clearFocus});
    _nick->focusOut.add({this, &UserInfoEditPopupPage::filterNick});
    const auto pencil = add<Image>("user-info-edit-nick-icon");
    pencil->setTouchable(false);
    placeIn(*pencil, _nick->bounds().adjusted(0, 0, -layoutScale(10), 0), Align::End);
}

void UserInfoEditPopupPage::addSexChoice() {
    const double left = layoutScale(EDGE + COLUMN_INSET);
    _radioSexMale = add<SettingCheck>(Localization::getText("LOGIN.MALE"), textStyles().smallLightTextFormat,
                                      textStyles().smallLightTextFormat);
    _radioSexFemale = add<SettingCheck>(Localization::getText("LOGIN.FEMALE"),
                                        textStyles().smallLightTextFormat, textStyles().smallLightTextFormat);
    _radioSexMale->setPosition(left + layoutScale(10), layoutScale(SEX_TOP));
    _radioSexFemale->setPosition(left + layoutScale(10 + SEX_GAP), layoutScale(SEX_TOP));
    // The order of adding fixes the indexes that showSex() and save() rely on: 0 is male, 1 is
    // female.
    for (const auto& box : {_radioSexMale, _radioSexFemale}) {
        box->triggered.add(&SoundManager::playButtonClickSound);
        _sexSelectorGroup.add(box);
    }
    _sexSelectorGroup.setSelectedIndexSilently(ToggleGroup::NONE);
    _sexSelectorGroup.changed.add({this, [this](int index) { _headImageFrame->setMale(index != 1); }});
}

void UserInfoEditPopupPage::addAccountArea() {
    const double left = layoutScale(EDGE + TIP_INSET);
    const double width = layoutScale(LEFT_COLUMN - 2 * TIP_INSET);
    _accountTip = add<Label>(QString(), textStyles().smallLightCenterTextFormat);
    _accountTip->setTouchable(false);
    _accountTip->wrapAt(width);
    _accountTip->setX(left);
    _accountBtn = add<DynamicHitAreaButton>(Skins::blueUpScale3Textures, Skins::blueDownScale3Textures);
    _accountBtn->setPadding(layoutScale(paddingOf(16, 0)));
    _accountBtn->setMinWidth(layoutScale(ACCOUNT_BUTTON_WIDTH));
    _accountBtn->triggered.add({this, &UserInfoEditPopupPage::onAccountButton});
    showAccountArea();
}

void UserInfoEditPopupPage::addFaceGrid() {
    const double left = layoutScale(EDGE + LEFT_COLUMN);
    const QRectF area(left, layoutScale(EDGE), POPUP_WIDTH - left - layoutScale(EDGE),
                      POPUP_HEIGHT - BOTTOM_HEIGHT - layoutScale(EDGE));
    _faceScrollContainer = add<ScrollContainer>(Layout{
        .flow = Flow::TiledRows, .gap = layoutScale(TILE_GAP), .padding = paddingOf(layoutScale(EDGE))});
    _faceScrollContainer->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Auto);
    fitTo(*_faceScrollContainer, area);

    // The tile stays out of the grid until showUploadTile() finds an upload address. It does not
    // join the toggle group, so it does not shift the indexes of the faces.
    if (_picker) {
        _uploadImageButton = make<Image>("ingface_upload_m_up");
        _uploadImageButton->touched.add({this, &UserInfoEditPopupPage::onUploadTouch});
    }
    // Group and vector are filled in the same order, so index 0 stands for face 1 and index 19 for
    // face 20. showPicture(), onFaceChosen() and save() depend on this.
    for (int id = 1; id <= FacePicture::FACES; ++id) {
        const auto face = _faceScrollContainer->content().add<HeadImageSelector>(
            id, faceName(id), "user_info_head_img_selector_up", "user_info_head_img_selector_down");
        _headImageSelectorGroup.add(face);
        _faces.push_back(face);
    }
    _headImageSelectorGroup.changed.add({this, &UserInfoEditPopupPage::onFaceChosen});
    // Runs after the loop because it measures a finished tile; it replaces the layout given to the
    // container above.
    centreTheRows(area.width());
}

// The rows fill from the left, and the room that no whole tile takes is shared by both sides, so that the
// grid stands in the middle of its column.
void UserInfoEditPopupPage::centreTheRows(double width) {
    const double edge = layoutScale(EDGE);
    const double gap = layoutScale(TILE_GAP);
    const double tile = _faces.front()->width();
    const double inner = width - 2 * edge;
    // A row of n tiles has n - 1 gaps, hence the gap added to the width. With a width of 500,
    // edges of 16, a gap of 14 and tiles of 100, inner is 468 and 482 / 114 gives 4 tiles; 26 are
    // spare, so each side gets 16 + 13. The lower bounds keep one tile per row and the padding
    // from shrinking when a tile is wider than the room.
    const int perRow = std::max(1, int((inner + gap) / (tile + gap)));
    const double spare = std::max(0.0, inner - perRow * tile - (perRow - 1) * gap);
    _faceScrollContainer->setLayout(
        {.flow = Flow::TiledRows, .gap = gap, .padding = paddingOf(edge + std::floor(spare / 2), edge)});
}

void UserInfoEditPopupPage::addSaveButton() {
    const auto save = add<DynamicHitAreaButton>(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures);
    save->setLabel(Localization::getText("LOGIN.SAVE"), textStyles().middleLightTextFormat);
    save->setSize(layoutScale(SAVE_BUTTON));
    placeIn(*save, bottomArea());
    save->triggered.add({this, &UserInfoEditPopupPage::save});
}

void UserInfoEditPopupPage::bindWatchers() {
    // The address is watched rather than read once, so the upload tile can come and go while the
    // page exists.
    model().watchProperty(ModelKeys::USER_DATA, "UPLOAD_PIC", {this, &UserInfoEditPopupPage::showUploadTile});
    model().watchProperty(ModelKeys::USER_DATA, "nick",
                          {this, [this](const Value& nick) { _nick->setText(nick.toString()); }});
    model().watchProperty(ModelKeys::USER_DATA, "sex", {this, &UserInfoEditPopupPage::showSex});
    model().watchProperty(ModelKeys::USER_DATA, "s_picture", {this, &UserInfoEditPopupPage::showPicture});
}

void UserInfoEditPopupPage::setAccountStatus() {
    // The account may change before the page is built; addAccountArea() then shows the current
    // state.
    if (!isInitialized())
        return;
    // showAccountArea() hides the button for a bound account but never shows it again, so it is
    // made visible first.
    _accountBtn->setVisible(true);
    showAccountArea();
}

void UserInfoEditPopupPage::showAccountArea() {
    // Three cases: a VX login sees its email and a password reset, a login without an email sees
    // the offer to upgrade, and one with an email sees only the tip that it is bound.
    if (storedLoginType() == LoginTypes::LOGIN_TYPE_VX) {
        _accountTip->setText(cookieService().readString(CookieKeys::LOGIN_VX_EMAIL));
        _accountBtn->setLabel(Localization::getText("LOGIN.RESET_VX_ACCOUNT_PASSWORD"),
                              textStyles().middleLightTextFormat);
    } else if (userField("email").toString().isEmpty()) {
        _accountTip->setText(Localization::getText("LOGIN.GET_CHIP_FREE", AccountOffer::freeChipsText()));
        _accountBtn->setLabel(Localization::getText("LOGIN.UPGRADE_TO_VX_ACCOUNT"),
                              textStyles().middleLightTextFormat);
    } else {
        _accountTip->setText(Localization::getText("LOGIN.BINDED_GUEST_ACCOUNT"));
        _accountBtn->setVisible(false);
    }
    // Every case changes the tip's text and may change the button's size or visibility, so the
    // area is placed anew after each.
    placeAccountArea();
}

// The area stands at the foot of the left column, so that a tip of any length stays above the bottom band.
void UserInfoEditPopupPage::placeAccountArea() {
    const double left = layoutScale(EDGE);
    const double width = layoutScale(LEFT_COLUMN);
    const double foot = POPUP_HEIGHT - BOTTOM_HEIGHT - layoutScale(ACCOUNT_FOOT_GAP);
    // Placed from the bottom up. With the foot at 400, a button 60 high and a tip 40 high at scale
    // 1, the button stands at 340 and the tip at 290; with the button hidden, the gap goes too and
    // the tip stands at 360.
    const double buttonTop = _accountBtn->isVisible() ? foot - _accountBtn->height() : foot;
    _accountBtn->setPosition(left + (width - _accountBtn->width()) / 2, buttonTop);
    // The tip has to be laid out with its new text before its height is read below.
    _accountTip->validate();
    const double gap = _accountBtn->isVisible() ? layoutScale(ACCOUNT_BUTTON_GAP) : 0;
    _accountTip->setY(buttonTop - gap - _accountTip->height());
}

void UserInfoEditPopupPage::refreshFromUser() {
    if (!isInitialized() || !userData())
        return;
    // A page shown again during an upload keeps its dimmed preview and spinner; without a running
    // task both are cleared.
    showUploading(_upload && !_upload->isDone());
    _nick->setText(userField("nick").toString());
    showSex(userField("sex"));
    showPicture(userField("s_picture"));
}

void UserInfoEditPopupPage::showSex(const Value& sex) {
    const QString value = sex.toString();
    // Set silently, so the group's changed handler does not run and the frame is told the sex
    // directly. A value other than "m" or "f" selects neither box.
    _sexSelectorGroup.setSelectedIndexSilently(value == "m" ? 0 : value == "f" ? 1 : ToggleGroup::NONE);
    _headImageFrame->setMale(value == "m");
}

void UserInfoEditPopupPage::showPicture(const Value& picture) {
    // Number 5 selects index 4. Number 0 or 21 selects no tile, yet still goes through
    // FacePicture::of(), which gives the default photo.
    if (FacePicture::isNumber(picture)) {
        const int id = picture.toInt();
        const bool isFace = id >= 1 && id <= FacePicture::FACES;
        _headImageSelectorGroup.setSelectedIndexSilently(isFace ? id - 1 : ToggleGroup::NONE);
        return _headImageFrame->setImage(FacePicture::of(picture, layoutScale(QSizeF(PREVIEW, PREVIEW))));
    }
    _headImageSelectorGroup.setSelectedIndexSilently(ToggleGroup::NONE);
    // The argument only decides that this is a photo; the address is read from the user data,
    // since logins other than Facebook show b_picture. ImageUploadTask sets that field before
    // s_picture, so this watcher finds the new address there.
    const bool isSocial = storedLoginType() == LoginTypes::LOGIN_TYPE_FACEBOOK;
    _headImageFrame->loadImage(userField(isSocial ? "s_picture" : "b_picture").toString());
}

void UserInfoEditPopupPage::showUploadTile(const Value& address) {
    if (!_picker)
        return;
    auto& content = _faceScrollContainer->content();
    const bool isShown = _uploadImageButton->parent() != nullptr;
    // The parent check keeps a repeated address from adding the tile twice. Index 0 puts it ahead
    // of the faces, and the member reference keeps it alive while it is out of the grid.
    if (!address.toString().isEmpty() && !isShown)
        content.addChildAt(_uploadImageButton, 0);
    else if (address.toString().isEmpty() && isShown)
        _uploadImageButton->removeFromParent();
    _faceScrollContainer->invalidate();
}

void UserInfoEditPopupPage::onFaceChosen(int index) {
    // Taking the selection back leaves no valid index, so the preview is emptied with a blank
    // sprite.
    if (index < 0 || index >= int(_faces.size()))
        return _headImageFrame->setImage(make<Sprite>());
    const auto face = make<Image>(faceName(_faces[index]->id()));
    face->setSize(layoutScale(QSizeF(PREVIEW, PREVIEW)));
    _headImageFrame->setImage(face);
}

void UserInfoEditPopupPage::onAccountButton() {
    // Checked before the screen, so a VX login can change its password even in a game room, while
    // binding an account is refused there with a tip.
    if (storedLoginType() == LoginTypes::LOGIN_TYPE_VX)
        return context().dispatchEventWith(CommandEventNames::OPEN_MODIFY_PASSWORD);
    if (FrameworkGlobal::activeScreenID() == ScreenNames::GAME_ROOM)
        return Utils::showTopTipById("LOGIN.QUIT_GAME_ROOM_TO_CREATE");
    context().dispatchEventWith(CommandEventNames::OPEN_ACCOUNT_BIND_POP_UP);
}

void UserInfoEditPopupPage::filterNick() {
    // Runs when the field loses focus; on other channels the nickname stays as typed.
    if (userField("channel").toString() == YIDONG)
        _nick->setText(removeBlackWords(_nick->text()));
}

void UserInfoEditPopupPage::save() {
    // Trimming serves the check alone: three spaces are refused, but " Ann " is sent with its
    // spaces.
    if (_nick->text().trimmed().isEmpty())
        return Utils::showTopTipById("LOGIN.NICK_EMPTY");
    const int sex = _sexSelectorGroup.selectedIndex();
    const int face = _headImageSelectorGroup.selectedIndex();
    // Index 4 is sent as face "5"; without a selected face the current s_picture goes back
    // unchanged. With no box ticked the sex is left empty rather than guessed.
    UserInfoEdit edit{
        .nick = _nick->text(),
        .sex = sex == 0   ? std::optional<QString>("m")
               : sex == 1 ? std::optional<QString>("f")
                          : std::nullopt,
        .img = face >= 0 ? QString::number(_faces[face]->id()) : userField("s_picture").toString(),
    };
    context().dispatchEventWith(CommandEventNames::MODIFY_USER_INFO, edit);
    // The page closes right after the dispatch and does not wait for a result.
    hide();
}

void UserInfoEditPopupPage::onUploadTouch(const Touch& touch) {
    const auto pressed = [this] {
        _uploadImageButton->setTexture(assets().getTexture("ingface_upload_m_down"));
    };
    _uploadTouches.delayCheck(touch, *_uploadImageButton, {this, pressed},
                              {this, &UserInfoEditPopupPage::onUploadTapped});
}

void UserInfoEditPopupPage::onUploadTapped(bool isTap) {
    // Put back first, as both a tap and a drag end here.
    _uploadImageButton->setTexture(assets().getTexture("ingface_upload_m_up"));
    if (!isTap)
        return;
    SoundManager::playButtonClickSound();
    if (!_picker || !_picker->isAvailable())
        return;
    _picker->pick({this, &UserInfoEditPopupPage::onPicked});
}

void UserInfoEditPopupPage::onPicked(const PickedImage& picked) {
    // Asked before the empty check, so that an unreadable picture which brings no data is not
    // reported as canceled.
    if (picked.isUnreadable)
        return Utils::showTopTipById("COMMON.PICTURE_UNREADABLE");
    if (picked.picture.isNull() && picked.jpeg.isEmpty())
        return Utils::showTopTipById("LOGIN.HEAD_IMG_UPLOAD_CANCELED");
    Utils::showTopTipById("LOGIN.HEAD_IMG_UPLOADING");
    showUploading(true);
    // The pick is captured by copy because the parameter is a reference and the lambda runs after
    // this handler has returned.
    const auto startUpload = [this, picked] {
        // The login may have ended during the delay; the preview then returns to normal and no
        // task is started.
        if (!userData())
            return showUploading(false);
        _upload = ImageUploadTask::start(picked.picture, picked.jpeg);
        _upload->ended.add({this, &UserInfoEditPopupPage::onUploadEnded});
    };
    taskExecutor().callLater({this, startUpload}, 2);
}

void UserInfoEditPopupPage::showUploading(bool isUploading) {
    if (isUploading && !_uploadSpinner->parent())
        addChild(_uploadSpinner);
    else if (!isUploading)
        _uploadSpinner->removeFromParent();
    _headImageFrame->setAlpha(isUploading ? UPLOADING_ALPHA : 1);
}

// The tip of the task says how it went; the preview shows the new photo through the picture's watcher.
void UserInfoEditPopupPage::onUploadEnded() {
    // The task's own list holds it until a later frame, so letting go here does not destroy it
    // while it is still emitting.
    _upload = nullptr;
    showUploading(false);
}

} // namespace cardora
