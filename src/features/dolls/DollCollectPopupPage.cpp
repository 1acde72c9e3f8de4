/*
 * Builds the page of twelve doll cells in three rows, each row with a reward side, and switches
 * rows between locked and open. The constructor subscribes to the context's events for the present
 * and blag pop-ups and for reloading; initialize() creates cells first and then the groups that
 * are layered around them. Each show() returns the page to its locked state before it loads, and
 * unlock() reverses that for one row. Groups are numbered from 1 in calls and names, while the
 * arrays count from 0.
 */
#include "features/dolls/DollCollectPopupPage.h"

#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/activity/DollChoice.h"
#include "features/dolls/DollCollectHelpPopup.h"
#include "features/dolls/DollImageContainer.h"
#include "features/dolls/data/DollVO.h"
#include "features/dolls/friends/DollBlagPopup.h"
#include "features/dolls/friends/DollPresentPopup.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

// In design pixels.
constexpr double WIDTH = 750;
constexpr double HEIGHT = 580;
constexpr double HEADER = 64;
constexpr double BOTTOM = 24;
constexpr QPointF HELP_CORNER{16, 12};
constexpr double TITLE_DECORATION_GAP = 8;
constexpr double CELL_GAP = 4;
constexpr double FIRST_CELL_X = 22;
// Tops of the three rows. The gap between the first two rows is 20, between the last two 18.
constexpr double ROW_TOPS[] = {72, 72 + DollImageContainer::ITEM_HEIGHT + 20,
                               72 + 2 * DollImageContainer::ITEM_HEIGHT + 20 + 18};
constexpr QRectF DARK_GRID{6, 6, 4, 4};
constexpr double DARK_INSET = 4;
constexpr double DARK_GAP = 8;
constexpr QRectF LOCK_GRID{8, 8, 8, 8};
constexpr QSizeF LOCK_BAR{459, 56};
constexpr double LOCK_BAR_X = 19;
constexpr double LOCK_IMAGE_X = 30;
constexpr double LOCK_TEXT_GAP = 15;
constexpr double DIVISION_X = 20;
constexpr QSizeF REWARD_BUTTON{190, 50};
constexpr double REWARD_BUTTON_RIGHT = 38;
constexpr double REWARD_BUTTON_CAP = 15;
constexpr double REWARD_BUTTON_MIDDLE = 6;
constexpr double ARROW_GAP = 6;
constexpr double CHIP_LINE_TOP = 26;
constexpr double BAG_LINE_TOP = 60;
constexpr double PLUS_GAP = 6;
constexpr double BUTTON_TOP = 96;
constexpr double HEADING_TOP = -1;
constexpr QSizeF HEADING_PLATE{150, 26};
constexpr Duration FADE = 300ms;
constexpr double FADE_FROM = 0.5;

// A template, because the page's Group is a private type that cannot be named here; the argument's
// type is deduced instead. The division line is left out on purpose, as it is shown when these
// four are hidden and the other way round.
template <class Group>
std::array<Ref<DisplayObject>, 4> lockParts(const Group& group) {
    return {group.lockBar, group.padlock, group.rule, group.lockBackground};
}

} // namespace

DollCollectPopupPage::DollCollectPopupPage() : DefaultPopUp(WIDTH, HEIGHT, HEADER, BOTTOM) {
    auto& bus = context();
    // The listeners live from construction on and do not depend on the page being shown. Each
    // pop-up is made at its first event and reused for later dolls.
    bus.addEventListener(UIEventNames::DOLL_COLLECT_PRESENT_POPUP, {this, [this](const DollChoice& doll) {
                                                                        if (!giftPresent)
                                                                            giftPresent =
                                                                                make<DollPresentPopup>();
                                                                        giftPresent->show(doll);
                                                                    }});
    bus.addEventListener(UIEventNames::DOLL_COLLECT_BLAG_POPUP, {this, [this](const DollChoice& doll) {
                                                                     if (!giftBlag)
                                                                         giftBlag = make<DollBlagPopup>();
                                                                     giftBlag->show(doll);
                                                                 }});
    // A status event loads the collection again through the same path as an opening.
    bus.addEventListener(CommandEventNames::ROLL_COLLECT_UPDATAE_STATUS,
                         {this, &DollCollectPopupPage::loadData});
}

// Defined here, where the pop-up and cell classes held by the Refs are complete; the header only
// declares them.
DollCollectPopupPage::~DollCollectPopupPage() = default;

// Building

void DollCollectPopupPage::initialize() {
    DefaultPopUp::initialize();
    buildHeader();
    for (int position = 0; position < DOLLS; ++position) {
        const auto cell = add<DollImageContainer>(position);
        // Position 6, for example, lies in row 1 and column 2, so it belongs to group 2.
        const int row = position / PER_GROUP;
        const int column = position % PER_GROUP;
        cell->setPosition(
            layoutScale(FIRST_CELL_X + column * (DollImageContainer::ITEM_WIDTH + CELL_GAP), ROW_TOPS[row]));
        cell->validate();
        imageContainer[position] = cell;
    }
    // The groups come after the cells: the lock ground is inserted below the first cell, and the
    // lock bar has to be added above the cells.
    for (int group = 1; group <= GROUPS; ++group)
        buildGroup(group);
}

void DollCollectPopupPage::buildHeader() {
    const auto help = add<Button>("gift-collect-help-up", "gift-collect-down");
    help->setName("help");
    help->setPosition(layoutScale(HELP_CORNER));
    help->triggered.add({this, &DollCollectPopupPage::openHelp});

    _title = add<Label>(DollVO::shared().mainTitle, textStyles().pagePopUpTitleTF);
    _title->setName("title");
    _title->setTouchable(false);
    for (auto& decoration : _decorations) {
        decoration = add<Image>("page-pop-up-title-decoration");
        decoration->setTouchable(false);
    }
    // Called once the label and both decorations exist, since it places all three.
    placeTitle();
}

// Centres the title in the header and sets a decoration on each side of it. It measures the label
// anew, so it can run again after the text has changed.
void DollCollectPopupPage::placeTitle() {
    _title->validate();
    _title->setPosition(layoutCenter(0, POPUP_WIDTH, _title->width()),
                        layoutCenter(0, HEADER_HEIGHT, _title->height()));
    const double middle = _title->y() + _title->height() / 2;
    const double gap = layoutScale(TITLE_DECORATION_GAP);
    const auto& [left, right] = _decorations;
    left->setPosition(_title->x() - gap - left->width(), middle - left->height() / 2);
    right->setPosition(_title->x() + _title->width() + gap, middle - right->height() / 2);
}

// Takes a group from 1 to 3 and builds its reward side; groups 2 and 3 also get the lock parts and
// a division line. Group 1 has none of these, so those Refs stay null. The reward texts are left
// empty here and filled by updateLabelStauts().
void DollCollectPopupPage::buildGroup(int group) {
    Group& shown = _groups[group - 1];
    const double top = ROW_TOPS[group - 1];
    const double width = POPUP_WIDTH;
    if (group > 1) {
        // The dark ground and lock bar lie under and over the row's cells.
        const double height = (HEIGHT - HEADER - BOTTOM - 16) / 3;
        // The grounds are measured up from the page's foot. Each is (580 - 64 - 24 - 16) / 3,
        // about 158.7 high: the third ends at 556, the second a ground and a gap of 8 higher, at
        // about 389.3.
        const double bottom = HEIGHT - BOTTOM - (group == 2 ? height + DARK_GAP : 0);
        shown.lockBackground = make<NineSliceImage>("common-pop-up-background-up-dark", DARK_GRID);
        shown.lockBackground->setName(QString("lock-background-%1").arg(group));
        shown.lockBackground->setSize(width - layoutScale(2 * DARK_INSET), layoutScale(height));
        shown.lockBackground->setPosition(layoutScale(DARK_INSET), layoutScale(bottom - height));
        shown.lockBackground->setTouchable(false);
        // Inserting at the first cell's index puts the ground beneath all cells, while the bar,
        // padlock and rule below are appended and so cover them.
        addChildAt(shown.lockBackground, childIndex(*imageContainer[0]));

        shown.lockBar = add<NineSliceImage>("gift-collect-lock-up-icon", LOCK_GRID);
        shown.lockBar->setName(QString("lock-%1").arg(group));
        shown.lockBar->setSize(layoutScale(LOCK_BAR));
        // The ground's position and height are already in screen pixels, so only the bar's own
        // height is scaled here.
        shown.lockBar->setPosition(layoutScale(LOCK_BAR_X),
                                   shown.lockBackground->y() +
                                       (shown.lockBackground->height() - layoutScale(LOCK_BAR.height())) / 2);
        shown.lockBar->setTouchable(false);
        const auto padlock = add<Image>("gift-collect-lock-image");
        padlock->setTouchable(false);
        padlock->setPosition(shown.lockBar->x() + layoutScale(LOCK_IMAGE_X),
                             shown.lockBar->y() + (shown.lockBar->height() - padlock->height()) / 2);
        // The rules begin with the second group, hence the index group - 2.
        const auto rule = add<Label>(Localization::getText(UNLOCK_RULES[group - 2]),
                                     textStyles().DollCollectDollUnlockDescFmt);
        rule->setTouchable(false);
        rule->validate();
        rule->setPosition(padlock->x() + padlock->width() + layoutScale(LOCK_TEXT_GAP),
                          shown.lockBar->y() + (shown.lockBar->height() - rule->height()) / 2);
        shown.padlock = padlock;
        shown.rule = rule;

        shown.divisionLine = add<Image>("gift-collect-division-line");
        shown.divisionLine->setName(QString("division-%1").arg(group));
        shown.divisionLine->setWidth(width - layoutScale(32));
        const double above = ROW_TOPS[group - 2] + DollImageContainer::ITEM_HEIGHT;
        // The line is centred in the gap between the two rows. For group 2 the gap of 20 starts at
        // 72 plus the cell height, so the line lies 10 below that.
        shown.divisionLine->setPosition(layoutScale(DIVISION_X),
                                        layoutScale((above + top) / 2) - shown.divisionLine->height() / 2);
    }

    const auto skin = [](const char* name) {
        // A new image for each call, so that no two of the button's skins share one display
        // object.
        return make<ThreeSliceImage>(name, REWARD_BUTTON_CAP, REWARD_BUTTON_MIDDLE);
    };
    shown.rewardButton = add<Button>(skin("gift-collect-commont-button-icon-up"),
                                     skin("gift-collect-commont-button-icon-down"),
                                     skin("gift-collect-commont-button-icon-down"));
    shown.rewardButton->setName(QString("reward-%1").arg(group));
    shown.rewardButton->setLabel(Localization::getText("ACTIVITY.ACT_DOLL_COLLECT_DRAW_REWARDS"),
                                 textStyles().giftCollectRewardButtonFmt);
    shown.rewardButton->setSize(layoutScale(REWARD_BUTTON));
    // The button's right edge stays 38 from the page's edge: at a width of 750 it starts at 750 -
    // 38 - 190 = 522.
    shown.rewardButton->setPosition(width - layoutScale(REWARD_BUTTON_RIGHT + REWARD_BUTTON.width()),
                                    layoutScale(top + BUTTON_TOP));
    // The group is captured by value, as the handler runs long after this call has returned.
    shown.rewardButton->triggered.add({this, [this, group] { exchange(group); }});
    const auto arrow = add<Image>("gift-collect-arrow-icon");
    arrow->setTouchable(false);
    // The arrow's centre sits on the button's upper left corner, moved 6 inwards in both
    // directions.
    arrow->setPosition(shown.rewardButton->x() - arrow->width() / 2 + layoutScale(ARROW_GAP),
                       shown.rewardButton->y() - arrow->height() / 2 + layoutScale(ARROW_GAP));

    const double middle = shown.rewardButton->x() + shown.rewardButton->width() / 2;
    shown.rewardChip = add<Label>(QString(), group == 1 ? textStyles().middleLightTextFormat
                                                        : textStyles().giftCollectChipDownLabelFmt);
    shown.rewardChip->setName(QString("chips-%1").arg(group));
    shown.rewardChip->setTouchable(false);
    // The x is provisional: an empty label has no useful width, so updateLabelStauts() centres it
    // once the text is known. The plus sign gets its position there too.
    shown.rewardChip->setPosition(middle, layoutScale(top + CHIP_LINE_TOP));
    shown.plus = add<Image>("gift-collect-plus-sign-icon");
    shown.plus->setTouchable(false);
    shown.giftBagLabel = add<Label>(QString(), group == 1 ? textStyles().smallLightTextFormat
                                                          : textStyles().giftCollectBagDownLabelFmt);
    shown.giftBagLabel->setName(QString("bag-%1").arg(group));
    shown.giftBagLabel->setTouchable(false);
    shown.giftBagLabel->setPosition(middle, layoutScale(top + BAG_LINE_TOP));

    if (group == 1) {
        rewardDetail = add<Label>(Localization::getText("ACTIVITY.ACT_DOLL_COLLECT_REWARDS_DESC"),
                                  textStyles().giftCollectDetailLabelFmt);
        rewardDetail->setTouchable(false);
        rewardDetail->validate();
        // The heading's dark letters stand on a light plate.
        const auto plate = add<NineSliceImage>("gift-collect-detail-plate", QRectF{12, 12, 4, 2});
        plate->setTouchable(false);
        // The label's width is in screen pixels and is divided by the scale before it is compared
        // with design pixels; the result is scaled once at the end. A label 130 wide gives a plate
        // of 162, one of 100 gives 132 and is raised to the minimum of 150.
        plate->setSize(
            layoutScale(QSizeF(std::max(HEADING_PLATE.width(), rewardDetail->width() / layoutScale(1.0) + 32),
                               HEADING_PLATE.height())));
        plate->setPosition(middle - plate->width() / 2, layoutScale(top + HEADING_TOP));
        // The plate was added after the label, so it is moved to the label's index to lie behind
        // the letters.
        addChildAt(plate, childIndex(*rewardDetail));
        rewardDetail->setPosition(middle - rewardDetail->width() / 2,
                                  plate->y() + (plate->height() - rewardDetail->height()) / 2);
    }
}

// Opening

void DollCollectPopupPage::show() {
    // The manager is told not to centre the page, because fadeIn() sets its position.
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false});
    JuhuaAndHintManager::showJuhua(*this);
    setAlpha(FADE_FROM);
    // Places the page at once, before the tween's first update.
    fadeIn();
    tween(this, FADE).alpha(1).onUpdate({this, &DollCollectPopupPage::fadeIn});
    // Locking comes before loading, so a page opened again does not show the rows of its last
    // visit as open while the reply is awaited.
    lock();
    loadData();
}

// Sets only the position; the transparency belongs to the tween in show(). It reads the stage and
// page size at each update, so the page stays centred if either changes during the fade.
void DollCollectPopupPage::fadeIn() {
    setPosition(layoutCenter(0, runtimeInfo().stageWidth(), width()),
                layoutCenter(0, runtimeInfo().stageHeight(), height()));
}

// Returns the page to its starting state: group 1 open, the others under their locks, no group
// full and no cell lit.
void DollCollectPopupPage::lock() {
    // The loops below dereference parts that initialize() creates, so validation has to come
    // first.
    validate();
    for (int group = 2; group <= GROUPS; ++group) {
        const Group& shown = _groups[group - 1];
        for (const auto& part : lockParts(shown))
            part->setVisible(true);
        shown.divisionLine->setVisible(false);
        _isCheck[group - 1] = false;
    }
    // The first group has no lock and counts as open from the start.
    _isCheck[0] = true;
    for (int group = 1; group <= GROUPS; ++group)
        showFull(group, false);
    // A locked row's names would show only their lower halves beneath its lock bar.
    for (const auto& cell : imageContainer) {
        cell->setLight(false);
        cell->setHideButton(cell->position() < PER_GROUP);
        cell->setNameShown(cell->position() < PER_GROUP);
    }
}

// Valid for groups 2 and 3 only: group 1 has no lock parts or division line, and their null Refs
// would be dereferenced.
void DollCollectPopupPage::unlock(int group) {
    const Group& shown = _groups[group - 1];
    for (const auto& part : lockParts(shown))
        part->setVisible(false);
    shown.divisionLine->setVisible(true);
    // This flag is what isGroupOpen() reports, so it changes together with the visible lock.
    _isCheck[group - 1] = true;
    for (const auto& cell : imageContainer) {
        // Integer division picks the row: for group 2 the positions 4 to 7 give 1. The names were
        // hidden by lock() and come back here.
        if (cell->position() / PER_GROUP == group - 1)
            cell->setNameShown(true);
    }
}

// Writes the reward texts and lays them out again, as their widths change with the text. The
// descriptions come in pairs, chips first and then the gift bag: group 2 reads entries 2 and 3. A
// list that is too short yields empty strings through value() instead of an access out of range.
void DollCollectPopupPage::updateLabelStauts() {
    const QStringList& texts = DollVO::shared().rewardDesc;
    for (int group = 1; group <= GROUPS; ++group) {
        const Group& shown = _groups[group - 1];
        shown.rewardChip->setText(
            Localization::getText("ACTIVITY.ACT_DOLL_COLLECT_CHIP", texts.value(2 * (group - 1))));
        shown.giftBagLabel->setText(texts.value(2 * (group - 1) + 1));
        // The chip line stands centred over the button, the plus sign and the bag line under it.
        const double middle = shown.rewardButton->x() + shown.rewardButton->width() / 2;
        // Without validation the width would still be that of the old text.
        shown.rewardChip->validate();
        shown.rewardChip->setX(middle - shown.rewardChip->width() / 2);
        shown.giftBagLabel->validate();
        const Ref<Image>& plus = shown.plus;
        // Plus sign, gap and bag label are centred as one line. With widths of 20, 6 and 74 the
        // line is 100 wide, so the plus sign starts 50 left of the middle and the label 24 left of
        // it.
        const double lineWidth = plus->width() + layoutScale(PLUS_GAP) + shown.giftBagLabel->width();
        plus->setPosition(middle - lineWidth / 2,
                          shown.giftBagLabel->y() + (shown.giftBagLabel->height() - plus->height()) / 2);
        shown.giftBagLabel->setX(plus->x() + plus->width() + layoutScale(PLUS_GAP));
    }
}

// The help pop-up is made at the first tap and kept, so later taps show the same one.
void DollCollectPopupPage::openHelp() {
    if (!helpPopup)
        helpPopup = make<DollCollectHelpPopup>();
    helpPopup->show();
}

} // namespace cardora
