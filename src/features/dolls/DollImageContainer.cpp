/*
 * Shows one doll cell and turns a tap on its button into a request for the matching pop-up. The
 * setters store a value and then either write it to a child at once, as for name, picture and
 * count, or mark the cell for a redraw, as for light and button. draw() derives the whole lit or
 * unlit look from those two flags, including the button's label. onButton() reads that label back
 * to choose the event, and sends the stored values along as a DollChoice.
 */
#include "features/dolls/DollImageContainer.h"

#include "domain/UIEventNames.h"
#include "domain/activity/DollChoice.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QRectF BACKGROUND_GRID{10, 12, 8, 6};
constexpr double PICTURE_BOTTOM = 88;
constexpr double NAME_BOTTOM = 35;
/// A long name is cut short of the cell's sides rather than run into the next cell.
constexpr double NAME_INSET = 4;
constexpr QSizeF BUTTON_SIZE{70, 25};
constexpr double BUTTON_CAP = 20;
constexpr double BUTTON_MIDDLE = 5;
constexpr double BUTTON_GAP = 4;
constexpr double STAR_SCALE = 0.9;
constexpr QPointF STAR_CORNER{-10, -10};
constexpr double UNLIT_PICTURE = 0.6;
constexpr char PICTURE_FOLDER[] = "images/mobileDoll/";

QString giveText() {
    return Localization::getText("ACTIVITY.ACT_DOLL_COLLECT_PRESENT");
}

QString askText() {
    return Localization::getText("ACTIVITY.ACT_DOLL_COLLECT_BLAG");
}

} // namespace

DollImageContainer::DollImageContainer(int position) : _position(position) {}

void DollImageContainer::initialize() {
    setSize(layoutScale(QSizeF(ITEM_WIDTH, ITEM_HEIGHT)));
    // Both backgrounds are built once at full cell size, and draw() only switches which one is
    // visible.
    for (auto* background : {&_litBackground, &_unlitBackground}) {
        *background = add<NineSliceImage>(background == &_litBackground ? "gift-collect-gift-background"
                                                                        : "gift-collect-no-gift-background",
                                          BACKGROUND_GRID);
        (*background)->setSize(size());
        (*background)->setTouchable(false);
    }
    _picture = add<Sprite>();
    _picture->setTouchable(false);
    _picture->addEventListener(IRemoteCacheService::COMPLETE, {this, &DollImageContainer::placePicture});

    _name = add<Label>(_idName, textStyles().DollCollectDescFmt);
    _name->setTouchable(false);
    // Taking 4 off both sides of the 110 wide cell leaves 102 design pixels for the name.
    _name->setMaxWidth(width() - 2 * layoutScale(NAME_INSET));

    const auto skin = [](const char* name) { return make<ThreeSliceImage>(name, BUTTON_CAP, BUTTON_MIDDLE); };
    _button = add<Button>(skin("demand-or-present-button-up"), skin("demand-or-present-button-down"));
    _button->setName(QString("doll-button-%1").arg(_position));
    _button->setSize(layoutScale(BUTTON_SIZE));
    // The touch size is at least the whole cell, so the finger gets a larger target than the 70 by
    // 25 button.
    _button->setMinTouchSize(size());
    _button->setLabel(askText(), textStyles().DollCollectDescFmt);
    // In design pixels the button runs from 146 - 35 + 4 = 115 down to 140, just under the name,
    // whose bottom edge lies at 111.
    _button->setPosition(layoutCenter(0, width(), _button->width()),
                         height() - layoutScale(NAME_BOTTOM) + layoutScale(BUTTON_GAP));
    _button->triggered.add({this, &DollImageContainer::onButton});

    _star = add<Image>("gift-collect-start");
    _star->setScale(STAR_SCALE);
    _star->setPosition(layoutScale(STAR_CORNER));
    _star->setTouchable(false);
    _count = add<Label>(_dollNumber, textStyles().DollCollectDollNumberFmt);
    _count->setTouchable(false);
}

void DollImageContainer::setLabel(const QString& name) {
    _idName = name;
    // The name is stored before this call because initialize() builds the label from _idName, and
    // the label has to exist before the next lines write to it.
    validate();
    _name->setText(name);
    // The label is measured below, so it must first take on the size of the new text.
    _name->validate();
    _name->setPosition(layoutCenter(0, width(), _name->width()),
                       height() - layoutScale(NAME_BOTTOM) - _name->height());
}

void DollImageContainer::setNameShown(bool shown) {
    validate();
    _name->setVisible(shown);
}

void DollImageContainer::addIcon(int iconId) {
    // The id also travels in DollChoice, where the friend pop-ups take 0 to mean that no picture
    // is known yet.
    _iconId = iconId;
    validate();
    remoteCacheService().cacheImage(
        userField("CNDURL").toString() + PICTURE_FOLDER + QString::number(iconId) + ".png", _picture);
}

void DollImageContainer::placePicture() {
    // Without an image as first child there is nothing to measure, so the old position stays.
    if (_picture->numChildren() == 0 || !std::dynamic_pointer_cast<Image>(_picture->childAt(0)))
        return;
    // Pictures of different heights stand on one line: at layout scale 1, a picture 60 high gets y
    // = 88 - 60 = 28.
    _picture->setPosition(layoutCenter(0, width(), _picture->width()),
                          layoutScale(PICTURE_BOTTOM) - _picture->height());
}

void DollImageContainer::setNumber(const QString& count, int /*position*/) {
    _dollNumber = count;
    validate();
    _count->setText(count);
    _count->validate();
    // The star's bounds include its scale and its offset from the corner, so the number stays
    // centred if either constant changes.
    const QRectF star = _star->bounds();
    _count->setPosition(star.center().x() - _count->width() / 2, star.center().y() - _count->height() / 2);
}

void DollImageContainer::setLight(bool light) {
    // std::exchange returns the old value, so setting the same state again asks for no redraw.
    if (std::exchange(_light, light) != light)
        invalidate();
}

void DollImageContainer::setHideButton(bool shown) {
    if (std::exchange(_hideButton, shown) != shown)
        invalidate();
}

void DollImageContainer::draw() {
    _litBackground->setVisible(_light);
    _unlitBackground->setVisible(!_light);
    _picture->setAlpha(_light ? 1 : UNLIT_PICTURE);
    // onButton() compares the label with these same two texts, so a change of wording has to go
    // through giveText() and askText().
    _button->setLabel(_light ? giveText() : askText());
    _button->setVisible(_hideButton);
    _star->setVisible(_light);
    _count->setVisible(_light);
}

void DollImageContainer::onButton() {
    // Two different ids go out: id names the picture file, while dollId is the cell's position,
    // which the pop-up sends to the server.
    const DollChoice choice{.id = _iconId, .name = _idName, .dollId = _position, .dollNumber = _dollNumber};
    // The label says what the button does.
    if (_button->label() == giveText())
        return context().dispatchEventWith(UIEventNames::DOLL_COLLECT_PRESENT_POPUP, choice);
    if (_button->label() == askText())
        context().dispatchEventWith(UIEventNames::DOLL_COLLECT_BLAG_POPUP, choice);
}

} // namespace cardora
