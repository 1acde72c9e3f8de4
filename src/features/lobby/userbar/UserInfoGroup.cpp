/*
 * Builds the user bar and keeps it in step with the model. initialize creates the children first
 * and only then watches the user's fields, because the show methods write straight to those
 * children. The two task rows are fed by keys of their own, and chips credited by an event are
 * added to the user and shown as a label that floats up from the chip count. The photo's toggle is
 * reported to the outside as CHANGE.
 */
#include "features/lobby/userbar/UserInfoGroup.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/activity/TaskVO.h"
#include "domain/notices/ChipsChange.h"
#include "features/lobby/userbar/TaskProgressRow.h"
#include "features/tasks/popups/ActivityTaskPopupPage.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Check.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/VXSprite.h"
#include "ui/hub/KeptPopUp.h"
#include "ui/photos/HeadImageFrame.h"
#include "util/ExpUtil.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

#include <algorithm>
#include <ranges>

namespace cardora {

namespace {

/// The part of the background picture that is painted; the rest lets touches through to the ranking strip.
constexpr QRectF PLATE{56, 34, 724, 138};
constexpr QPointF PHOTO_POSITION{74, 4};
constexpr QSizeF FACE{100, 100};
constexpr QRectF LEVEL{74, 122, 119, 26};
constexpr QRectF EXPERIENCE{88, 150, 90, 10};
constexpr SlicedSkin EXPERIENCE_TRACK{"main_user_exp_bg", 5, 2};
constexpr SlicedSkin EXPERIENCE_FILL{"main_user_exp_fill", 5, 2};
constexpr QRectF NICK{208, 56, 200, 40};
constexpr QRectF CHIPS{250, 108, 150, 34};
constexpr double CHIP_ICON_GAP = 6;
constexpr QPointF TASKS_POSITION{430, 60};
constexpr double TASK_PITCH = 48;

constexpr double GAIN_RISE = 90;
constexpr auto GAIN_TIME = 0.8s;

} // namespace

void UserInfoGroup::initialize() {
    // Added first, so that it lies behind everything else on the bar.
    add<Image>(PLATE_PICTURE)->setHitArea(layoutScale(PLATE));
    addPhoto();
    addLevel();
    addNickAndChips();
    addTaskArea();
    watchUser();
    context().addEventListener(CommandEventNames::USER_CHIPS_CHANGE, {this, &UserInfoGroup::onChipsCredited});
}

void UserInfoGroup::addPhoto() {
    const auto group = add<VXSprite>();
    group->setPosition(layoutScale(PHOTO_POSITION));
    _photo = group->add<HeadImageFrame>(false);
    const auto toggle = group->add<Check>("main_user_image_cover");
    // The cover is added after the photo and lies over it; the photo is centred on the cover,
    // whatever size the two pictures have.
    _photo->centerAt(toggle->bounds().center());

    toggle->changed.add({this, [this](bool isSelected) { dispatchEventWith(CHANGE, isSelected); }});
    // When the page is hidden from elsewhere the toggle has to follow, but silently, or it would
    // send CHANGE once more for a page that is already going.
    context().addEventListener(CommandEventNames::HIDE_USER_INFO_PAGE,
                               {this, [toggle] { toggle->setSelectedSilently(false); }});
}

void UserInfoGroup::addLevel() {
    _level = add<Label>(QString(), textStyles().main_leveTFmt);
    // The texts and the experience bar take no touches, which leaves them to whatever lies
    // beneath.
    _level->setTouchable(false);
    fitTo(*_level, layoutScale(LEVEL));

    _experience = add<ProgressBar>(EXPERIENCE_TRACK, EXPERIENCE_FILL);
    // The value is a percentage, as showExperience gets it from ExpUtil.
    _experience->setRange(0, 100);
    _experience->setTouchable(false);
    fitTo(*_experience, layoutScale(EXPERIENCE));
}

void UserInfoGroup::addNickAndChips() {
    _nick = add<Label>();
    textStyles().tryUseTextField(*_nick, textStyles().main_nickTFmt);
    _nick->setTouchable(false);
    fitTo(*_nick, layoutScale(NICK));

    _chips = add<Label>(QString(), textStyles().main_chipTFmt);
    _chips->setVerticalAlign(Align::Center);
    _chips->setPosition(layoutScale(CHIPS.topLeft()));
    // Position and height are set but no width, so the label's own width applies, and
    // onChipsCredited centres the gain over that.
    _chips->setHeight(layoutScale(CHIPS.height()));
    // The box runs from 0 to 250 - 6 = 244, and aligning the icon to its end keeps a gap of 6
    // before the count, however wide the icon is.
    const QRectF leftOfChips(0, CHIPS.top(), CHIPS.left() - CHIP_ICON_GAP, CHIPS.height());
    placeIn(*add<Image>("chip-icon"), layoutScale(leftOfChips), Align::End);
}

void UserInfoGroup::addTaskArea() {
    const auto area = add<VXSprite>();
    area->setPosition(layoutScale(TASKS_POSITION));
    const auto specialTask = area->add<TaskProgressRow>("MAIN.MAIN_WIN_LABEL", "main_user_progress_b_fill");
    _nearestTask = area->add<TaskProgressRow>("MAIN.MAIN_INTEGRAL_LABEL", "main_user_progress_g_fill");
    _nearestTask->setY(layoutScale(TASK_PITCH));
    // Taken after both rows are in place. The rows are 34 high at a pitch of 48, so the area also
    // covers the 14 between them, and a tap there opens the tasks too.
    area->setHitArea(area->localBounds());
    area->touched.add({this, [](const Touch& touch) {
                           if (touch.ended())
                               keptPopUp<ActivityTaskPopupPage>()->show();
                       }});

    // The row is bound directly and needs no member here: a null task resets it through show.
    model().watchData(ModelKeys::TASK_SPECIAL, {specialTask.get(), &TaskProgressRow::show});
    model().watchData(ModelKeys::ALL_TASK_LIST, {this, &UserInfoGroup::showNearestTask});
}

void UserInfoGroup::watchUser() {
    model().watchProperty(ModelKeys::USER_DATA, "m_picture", {this, &UserInfoGroup::showPhoto});
    model().watchProperty(ModelKeys::USER_DATA, "nick", {this, &UserInfoGroup::showNick});
    model().watchProperty(ModelKeys::USER_DATA, "money", {this, &UserInfoGroup::showChips});
    model().watchProperty(ModelKeys::USER_DATA, "experience", {this, &UserInfoGroup::showExperience});
    model().watchProperty(ModelKeys::USER_DATA, "level", {this, &UserInfoGroup::showLevel});
}

void UserInfoGroup::showPhoto(const Value& picture) {
    // A nonzero number names a bundled face: 3 looks for the texture imgface_3. Zero, or a number
    // without such a texture, falls back to loading the picture in s_picture.
    const auto face = picture.number() ? assets().findTexture("imgface_" + picture.toString()) : nullptr;
    if (!face)
        return _photo->loadImage(userField("s_picture").toString());
    const auto image = make<Image>(face);
    image->setSize(layoutScale(FACE));
    _photo->setImage(image);
}

void UserInfoGroup::showNick(const Value& nick) {
    _nick->setText(nick.toString());
}

void UserInfoGroup::showChips(const Value& money) {
    _chips->setText(Formatter::formatBigNumber(money));
}

void UserInfoGroup::showExperience(const Value& experience) {
    _experience->setValue(ExpUtil::instance().getLevelProgressPercent(experience.toInt()));
}

void UserInfoGroup::showLevel(const Value& level) {
    _level->setText(ExpUtil::levelText(level));
}

// A task whose reward has been taken is no longer near completion but done, and would stand at 1/1 for the
// rest of the day over those still to play for; it shows only when every task is done.
void UserInfoGroup::showNearestTask(const RecordList<TaskVO>& tasks) {
    // std::ranges::max requires at least one element, so an empty list is dealt with before either
    // call below.
    if (tasks.empty())
        return _nearestTask->show(nullptr);
    const auto isOpen = [](const Ref<TaskVO>& task) { return task->status != TaskVO::STATUS_FINISHED; };
    // Not const, because a filter view caches its beginning and can be walked only while mutable.
    auto open = tasks | std::views::filter(isOpen);
    // With open tasks at 0.2 and 0.9 and a finished one at 1, the task at 0.9 is shown. Among
    // equal ratios the first in the list wins.
    _nearestTask->show(open.empty() ? std::ranges::max(tasks, {}, &TaskVO::ratio)
                                    : std::ranges::max(open, {}, &TaskVO::ratio));
}

void UserInfoGroup::onChipsCredited(const ChipsChange& change) {
    // The gain is drawn on the stage, so without one the call ends here, before any money is
    // added.
    if (!isOnStage())
        return;
    // A change without isAddUserMoney leaves the user's money alone and shows only the floating
    // label.
    if (const auto user = userData(); user && change.isAddUserMoney && change.money > 0)
        user->addMoney(change.money);

    // The label belongs to the stage, not the bar, which is why it is placed by the chips'
    // stageBounds. Each credit gets its own label, so one arriving within 0.8 seconds of another
    // does not disturb it.
    const auto gain =
        stage().add<Label>('+' + Amount(change.money).text(), textStyles().mainpageChipsChangeLabelFmt);
    gain->setTouchable(false);
    placeIn(*gain, _chips->stageBounds(), Align::Center, Align::Start);
    // Nothing here keeps the label, so the end of its rise is also what removes it.
    tween(gain, GAIN_TIME).y(gain->y() - layoutScale(GAIN_RISE)).then({gain.get(), &Label::dispose});
}

} // namespace cardora
