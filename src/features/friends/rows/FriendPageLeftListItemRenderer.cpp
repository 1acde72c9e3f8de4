#include "features/friends/rows/FriendPageLeftListItemRenderer.h"

#include "domain/CommandEventNames.h"
#include "domain/social/FriendVO.h"
#include "features/friends/rows/FriendRemoval.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBase.h"
#include "ui/SlicedSkin.h"
#include "ui/photos/PhotoLoader.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr SlicedSkin NORMAL_BACKGROUND{"page-pop-up-tab-bg", 3, 2};
constexpr SlicedSkin SELECTED_BACKGROUND{"page-pop-up-tab-group-vernier", 10, 16};
constexpr SlicedSkin MALE_FRAME{"head_scale9image_frame_male", {10, 10, 8, 8}};
constexpr SlicedSkin FEMALE_FRAME{"head_scale9image_frame_female", {10, 10, 8, 8}};

constexpr double ROW_HEIGHT = 72;
constexpr double SPACING = 12;
/// A row that is not chosen stops short of the page beside the column.
constexpr double NORMAL_INSET = 4;
constexpr double SELECTED_OVERHANG = 14;
constexpr double PHOTO = 48;
constexpr double FRAME = 54;
constexpr double PHOTO_INSET = 3;
constexpr double DELETE_MIN_WIDTH = 132;
constexpr double DELETE_HEIGHT = 52;
constexpr double NAME_SIZE = 24;
constexpr QRgb NAME_COLOR = 0xF5F5F5;

} // namespace

FriendPageLeftListItemRenderer::FriendPageLeftListItemRenderer() {
    context().addEventListener(FRIEND_LIST_DELETE_BTN_CHANGE,
                               {this, &FriendPageLeftListItemRenderer::onOtherRowOpened});
}

void FriendPageLeftListItemRenderer::initialize() {
    _background = NORMAL_BACKGROUND.addTo(*this);
    _selectedBackground = SELECTED_BACKGROUND.addTo(*this);
    _presence = add<Image>("friend-online-icon");
    _presence->setTouchable(false);
    _maleFrame = MALE_FRAME.addTo(*this);
    _femaleFrame = FEMALE_FRAME.addTo(*this);
    _maleFrame->setTouchable(false);
    _femaleFrame->setTouchable(false);
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    _photo->setTouchable(false);
    _name = add<Label>();
    textStyles().tryUseTextField(
        *_name, textStyles().smallLightTextFormat.withSize(layoutScale(NAME_SIZE)).withColor(NAME_COLOR));
    _name->setTruncates(true);
    _name->setTouchable(false);

    const auto button = SwipeToDelete::redButton(Localization::getText("FRIEND.DELETE_FRIEND_BUTTON"),
                                                 DELETE_MIN_WIDTH, DELETE_HEIGHT);
    button->triggered.add({this, &FriendPageLeftListItemRenderer::deleteFriend});
    _swipe.emplace(*this, button,
                   SwipeToDelete::Notices{{this, &FriendPageLeftListItemRenderer::onDeleteOpening},
                                          {this, &FriendPageLeftListItemRenderer::onDeleteClosed}});

    _background->touched.add({this, &FriendPageLeftListItemRenderer::onTouch});
    _selectedBackground->touched.add({this, &FriendPageLeftListItemRenderer::onTouch});
}

void FriendPageLeftListItemRenderer::draw() {
    if (isSelected() != _wasSelected) {
        _wasSelected = isSelected();
        _swipe->close();
    }
    if (!data())
        return;
    const FriendVO& person = *data();
    const double width = actualWidth();
    const double height = layoutScale(ROW_HEIGHT);
    setSize({width, height});

    if (isInvalid(Invalid::Data))
        _photo->loadAvatar({QString("%1_48").arg(person.uid), person.image}, person.sex);
    _selectedBackground->setVisible(isSelected());
    _background->setVisible(!isSelected());
    fitTo(*_selectedBackground, {0, 0, width, height});
    fitTo(*_background, {layoutScale(NORMAL_INSET), 0, width - layoutScale(SELECTED_OVERHANG), height});

    _presence->setPicture(person.status == FriendVO::STATUS_OFF_LINE ? "friend-offline-icon"
                                                                     : "friend-online-icon");
    const bool isMale = person.sex == u"m";
    _maleFrame->setVisible(isMale);
    _femaleFrame->setVisible(!isMale);
    const double spacing = layoutScale(SPACING);
    const QRectF frame{spacing, (height - layoutScale(FRAME)) / 2, layoutScale(FRAME), layoutScale(FRAME)};
    fitTo(*_maleFrame, frame);
    fitTo(*_femaleFrame, frame);
    _photo->setPosition(frame.topLeft() + layoutScale(QPointF(PHOTO_INSET, PHOTO_INSET)));
    _presence->setPosition(frame.right() + spacing, (height - _presence->height()) / 2);

    const double nameLeft = _presence->x() + _presence->width() + spacing;
    _name->setMaxWidth(width - layoutScale(SELECTED_OVERHANG) - nameLeft - spacing);
    _name->setText(person.name);
    _name->setPosition(nameLeft, (height - _name->height()) / 2);

    const auto& button = _swipe->button();
    button->validate();
    const double room = width - (_presence->x() + _presence->width());
    button->setPosition(_presence->x() + _presence->width() + (room - button->actualWidth()) / 2,
                        (height - button->actualHeight()) / 2);
}

void FriendPageLeftListItemRenderer::leaveStage() {
    _swipe->close();
    ItemRenderer::leaveStage();
}

void FriendPageLeftListItemRenderer::onTouch(const Touch& touch) {
    if (!_swipe->follow(touch))
        return;
    if (_touchHelper.check(touch, *this) != TouchHelper::CLICK)
        return;
    if (_swipe->isShown())
        return _swipe->close();
    setSelected(true);
    if (data())
        context().dispatchEventWith(FRIEND_LIST_ITEM_CHANGE, data());
}

void FriendPageLeftListItemRenderer::onOtherRowOpened(int index) {
    if (index != this->index())
        _swipe->close();
}

void FriendPageLeftListItemRenderer::onDeleteOpening() {
    _name->setVisible(false);
    context().dispatchEventWith(FRIEND_LIST_DELETE_BTN_CHANGE, index());
    invalidate();
}

void FriendPageLeftListItemRenderer::onDeleteClosed() {
    _name->setVisible(true);
}

void FriendPageLeftListItemRenderer::deleteFriend() {
    if (data())
        FriendRemoval::request(data());
}

} // namespace cardora
