/*
 * Offers a column of buttons, one for each group of tables, with a tip that names the group's
 * buy-in range. Taps and a finger sliding over the buttons both end in gotoTab, which marks the
 * button and reports the change to listeners. The owner feeds its touches into followFinger and
 * calls setBtns when the groups change. Tips, buttons and stored button centres are parallel lists
 * with the same index.
 */
#include "features/hall/senior/BringFastLocalTabBar.h"

#include "features/hall/senior/SideBarSkin.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/tabs/TabBar.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

#include <QLineF>

namespace cardora {

namespace {

constexpr double FIRST_BUTTON_TOP = 38;
constexpr double FINGER_REACH = 25;
constexpr QPointF TIP_OFFSET{-270, -15};

constexpr auto CHOSEN_PICTURE = "newHallRoom_swtichBring_Select";
constexpr auto PLAIN_PICTURE = "newHallRoom_swtichBring_defaut";

QString tipFor(const Stakes& stakes) {
    const QString range = stakes.buyInText('~');
    return Localization::isArabic() ? range
                                    : Localization::getText("NEW_HALL.BRING_SET_RENDER_TITLE_1") + range;
}

} // namespace

BringFastLocalTabBar::BringFastLocalTabBar(double gap) : _gap(gap), _background(SIDE_BAR_SKIN.image()) {
    _background->setTouchable(false);
    addChild(_background);
    placeIn(*add<Image>("newHallRoom_locateIcon"),
            {0, 0, _background->width(), layoutScale(FIRST_BUTTON_TOP)});
    addTip();
    // With no tab selected, the next gotoTab(0) counts as a change and is reported, even if the
    // first tab was chosen before.
    removedFromStage.add({this, [this] { _selectedIndex = -1; }});
}

void BringFastLocalTabBar::addTip() {
    _tip = add<Sprite>();
    _tip->setTouchable(false);
    hideTips();

    const auto plate = _tip->add<Image>("newHallRoom_TipsBg");
    _tipLabel = _tip->add<Label>(QString(), Localization::isArabic() ? textStyles().newHallTipsFmt_ar
                                                                     : textStyles().newHallTipsFmt);
    _tipLabel->setSize(plate->size());
    _tipLabel->setVerticalAlign(Align::Center);
}

void BringFastLocalTabBar::setBtns(const std::vector<SeniorGroup>& groups) {
    _tipTexts.clear();
    for (const SeniorGroup& group : groups)
        _tipTexts.append(tipFor(group.stakes));

    // The same number of groups keeps its buttons, since only the tip texts differ.
    if (std::ssize(groups) != buttonNum())
        buildButtons(int(groups.size()));
}

void BringFastLocalTabBar::buildButtons(int count) {
    // The list is emptied as the old buttons are disposed, so the loop below counts up from none.
    for (const auto& button : std::exchange(_tabButtons, {}))
        button->dispose();
    _btnPosArr.clear();

    // With a gap of 55, four groups take 4 * 55 + 38 = 258.
    _background->setHeight(layoutScale(_gap * count + FIRST_BUTTON_TOP));
    setSize(_background->size());
    // Has to come before the buttons are added, because each of them records its centre on the
    // stage.
    setY(layoutCenter(0, stageHeight(), height()));

    while (buttonNum() < count)
        addButton();
    mark(0);
}

void BringFastLocalTabBar::addButton() {
    // Read before the button is appended, so it is the new button's own index, and both handlers
    // keep a copy of it.
    const int index = buttonNum();
    const auto choose = [this, index] {
        SoundManager::playButtonClickSound();
        gotoTab(index);
    };
    // Shows the tip as soon as the finger is down; followFinger hides it when the touch ends.
    const auto tell = [this, index](const Touch& touch) {
        if (touch.began())
            showTips(index);
    };

    const auto button = _tabButtons.emplace_back(add<Button>(PLAIN_PICTURE));
    // As high as the step between buttons, so that the touch areas leave no dead strip between
    // them.
    button->setMinTouchSize({width(), layoutScale(_gap)});
    button->setPosition(layoutCenter(0, width(), button->width()),
                        layoutScale(_gap * index + FIRST_BUTTON_TOP));
    button->triggered.add({this, choose});
    button->touched.add({this, tell});
    _btnPosArr.push_back(button->stageBounds().center());
}

void BringFastLocalTabBar::gotoTab(int idx, bool noDispachEvt) {
    // An unchanged or unknown index is dropped without an event, so a call before the buttons
    // exist is harmless, and so is a tap that arrives both from the button and from the finger.
    if (idx == _selectedIndex || idx < 0 || idx >= buttonNum())
        return;

    _selectedIndex = idx;
    mark(idx);
    if (!noDispachEvt)
        dispatchEventWith(TabBar::TAB_CHANGE, idx);
}

void BringFastLocalTabBar::mark(int chosen) {
    for (int index = 0; index < buttonNum(); ++index)
        _tabButtons[index]->setSkins(index == chosen ? CHOSEN_PICTURE : PLAIN_PICTURE);
}

void BringFastLocalTabBar::followFinger(const Touch& touch) {
    const auto isNear = [&](QPointF center) {
        // The reach of 25 is under half a gap of 55, so the finger is near one button at most.
        return QLineF(center, touch.position).length() <= layoutScale(FINGER_REACH);
    };

    if (touch.ended()) {
        hideTips();
        // A touch that never moved near a button has nothing stored, and the button's own trigger
        // handles it. The stored index is cleared for the next touch.
        if (const auto passed = std::exchange(_passedButton, std::nullopt))
            gotoTab(*passed);
    } else if (const auto near = std::ranges::find_if(_btnPosArr, isNear);
               touch.moved() && near != _btnPosArr.end()) {
        // Between buttons the last one passed stays stored, so lifting the finger there still
        // chooses it.
        _passedButton = int(near - _btnPosArr.begin());
        showTips(*_passedButton);
    }
}

void BringFastLocalTabBar::showTips(int idx) {
    // The index must be valid for the texts and the buttons alike, which setBtns keeps equal in
    // number.
    _tipLabel->setText(_tipTexts[idx]);
    _tip->setPosition(_tabButtons[idx]->position() + layoutScale(TIP_OFFSET));
    _tip->setVisible(true);
}

void BringFastLocalTabBar::hideTips() {
    _tip->setVisible(false);
}

} // namespace cardora
