/*
 * Draws the selected activity and carries out its action button. setData() marks the data as
 * changed, and the next draw fills the widgets; the picture arrives separately, and its load event
 * places the frame and the progress bar. A press goes by its code to a reward request, to the
 * serial number pop-up or to ButtonCodes. The reward's answer updates the activity's record and
 * opens a dialog, whose buttons can lead back into the same code handling.
 */
#include "features/activity/centre/NewestContent.h"

#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/activity/ActivityNewestVO.h"
#include "features/activity/centre/ButtonCodes.h"
#include "features/activity/centre/RewardReply.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr double PADDING = 16;
constexpr double PICTURE_COLUMN = 264;
constexpr double TITLE_HEIGHT = 36;
/// Between the picture and its panel's edge.
constexpr double PANEL_BORDER = 6;
constexpr double ROW_HEIGHT = 58;
constexpr double BUTTON_WIDTH = 196;
constexpr double LABEL_MARGIN = 14;
constexpr QSizeF ATTENDED_ICON{68, 68};
constexpr double ATTENDED_GAP = 8;
constexpr double DATE_HEIGHT = 36;
constexpr double RULES_GAP = 8;
constexpr Padding RULES_PADDING = paddingOf(14, 10);
constexpr QSizeF PROGRESS{232, 26};
/// From the picture's lower edge up to the bar's.
constexpr double PROGRESS_RISE = 12;
constexpr double PROGRESS_INSET = 6;

constexpr SlicedSkin PANEL_SKIN{"activity_center_page_big_activity_image_background", {10, 10, 4, 4}};
constexpr SlicedSkin RULES_SKIN{"activity_center_page_content_background", {10, 10, 4, 4}};
constexpr SlicedSkin PROGRESS_BACKGROUND{"activity_page_progress_background", 10, 4};
constexpr SlicedSkin PROGRESS_FILL{"activity_page_progress_up", 10, 4};
constexpr SlicedSkin ACTION_UP{"activity_center_page_orange_btn_up", 16, 4};
constexpr SlicedSkin ACTION_DOWN{"activity_center_page_orange_btn_down", 16, 4};

/// Whole, so that a count a little short of its target never reads as the target.
QString figure(double amount) {
    return Formatter::formatCount(Value(amount));
}

} // namespace

NewestContent::NewestContent(Callback<> hideCentre, QSizeF size)
    : _hideCentre(std::move(hideCentre)), _size(size) {
    setSize(size);
}

// Compares the records by identity, so a change inside the shown record is not noticed here;
// rewardCallback() invalidates by itself for that reason. A null activity is stored too, and
// draw() then leaves the widgets as they are.
void NewestContent::setData(const Ref<ActivityNewestVO>& activity) {
    if (activity == _data)
        return;
    _data = activity;
    invalidate(Invalid::Data);
}

// The page may call this before the content has ever been initialized, when there are no rules to
// scroll and the position starts fresh anyway.
void NewestContent::setScrollPosition(double position) {
    if (_rules)
        _rules->setVerticalScrollPosition(position);
}

void NewestContent::initialize() {
    Widget::initialize();
    addPicturePanel();
    addTextColumn();
    addBottomRow();
}

void NewestContent::addPicturePanel() {
    _title = add<Label>(QString(), textStyles().activityNewestTitleBigFmt);
    _title->setSize(layoutScale(QSizeF(PICTURE_COLUMN, TITLE_HEIGHT)));
    _title->setAlign(TextAlign::Center);
    _title->setVerticalAlign(Align::Center);
    _title->setTruncates(true);
    _title->setTouchable(false);

    _panel = PANEL_SKIN.addTo(*this);
    // Hidden until the first picture has been placed. showProgress() reads this same flag, so the
    // bar does not appear before it has a position.
    _panel->setVisible(false);
    _picture = add<Sprite>();
    // The listener sits on the holder that is handed to the cache service, not on the image, so it
    // serves every activity's picture.
    _picture->addEventListener(IRemoteCacheService::COMPLETE, {this, &NewestContent::onPictureLoaded});

    _progress = add<ProgressBar>(PROGRESS_BACKGROUND, PROGRESS_FILL);
    _progress->setSize(layoutScale(PROGRESS));
    _progress->setPadding(layoutScale(paddingOf(3, 3)));
    _progressText = add<Label>(QString(), textStyles().roomActIconDescFmt);
    _progressText->setTouchable(false);
}

void NewestContent::addTextColumn() {
    // With a width of 868 and a layout scale of 1, the column starts at 32 + 264 = 296 and is 868
    // - 296 - 16 = 556 wide.
    const double left = layoutScale(PADDING * 2 + PICTURE_COLUMN);
    const double width = _size.width() - left - layoutScale(PADDING);
    _dateCaption = add<Label>(Localization::getText("ACTIVITY.ACT_NEWEST_DATE_LABEL"),
                              textStyles().activityNewestDateLabelFmt);
    _dateCaption->setPosition(left, layoutScale(PADDING));
    _date = add<Label>(QString(), textStyles().activityNewestDateFmt);
    // The date follows the caption, whose width depends on the language, and takes what is left of
    // the column; a longer text is cut off instead of running out of the page.
    _date->setPosition(_dateCaption->x() + _dateCaption->width(), _dateCaption->y());
    _date->setWidth(left + width - _date->x());
    _date->setTruncates(true);

    const double top = layoutScale(PADDING + DATE_HEIGHT);
    // For a height of 390 the box starts at 52 and is 390 - 52 - 82 = 256 high. It ends at 308,
    // which is RULES_GAP above the bottom row at 316.
    const QRectF box(left, top, width,
                     _size.height() - top - layoutScale(PADDING * 2 + ROW_HEIGHT - RULES_GAP));
    RULES_SKIN.addTo(*this, box);
    const Padding padding = layoutScale(RULES_PADDING);
    _rules = add<ScrollContainer>();
    fitTo(*_rules, box - padding);
    _rules->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Auto);
    _ruleText = _rules->content().add<Label>(QString(), textStyles().activityNewestRuleFmt);
    // Wraps at the container's width, so the text can only grow downwards, the one direction in
    // which scrolling is on.
    _ruleText->wrapAt(_rules->width());
}

void NewestContent::addBottomRow() {
    _attendedIcon = add<Image>("newest-attended-icon");
    _attendedIcon->setSize(layoutScale(ATTENDED_ICON));
    _attendedText = add<Label>(Localization::getText("ACTIVITY.ACT_NEWEST_ATTENDED"),
                               textStyles().activityNewestAttendedFmt);

    _rankingButton = add<Button>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    _rankingButton->setLabel(Localization::getText("ACTIVITY.ACTIVITY_RANKING_TITLE"),
                             textStyles().middleLightTextFormat);
    // The label takes its style when the button draws; a longer one widens the button.
    _rankingButton->validate();
    _rankingButton->labelView().validate();
    // At a layout scale of 1 a label of 180 needs 180 + 28 = 208 and widens the button, while one
    // of 150 needs 178 and leaves it at 196.
    const double fitted = _rankingButton->labelView().width() + 2 * layoutScale(LABEL_MARGIN);
    _rankingButton->setSize(std::max(layoutScale(BUTTON_WIDTH), fitted), layoutScale(ROW_HEIGHT));
    // Reads the activity at the time of the press, so one handler serves every tab. The module's
    // listener for this event opens the ranking.
    _rankingButton->triggered.add({this, [this] {
                                       if (_data)
                                           context().dispatchEventWith(
                                               CommandEventNames::OPEN_ACTIVITY_RANKING, _data);
                                   }});

    _actionButton = add<Button>(ACTION_UP, ACTION_DOWN);
    _actionButton->setLabelFormat(textStyles().middleLightTextFormat);
    _actionButton->setWidth(layoutScale(BUTTON_WIDTH));
    _actionButton->triggered.add({this, &NewestContent::rewardHandler});
}

// Fills the widgets only when the data was marked as changed, so a redraw for another reason does
// not request the picture again.
void NewestContent::draw() {
    if (isInvalid(Invalid::Data) && _data)
        showActivity(*_data);
    Widget::draw();
}

void NewestContent::showActivity(const ActivityNewestVO& activity) {
    // The holder is emptied before the new picture is requested: onPictureLoaded() takes the child
    // at index 0, and clearing afterwards could throw away a picture that the service had
    // delivered at once.
    _picture->removeChildren();
    _title->setText(activity.title);
    remoteCacheService().cacheImage(activity.imageUrl, _picture);

    _date->setText(activity.dateText);
    _ruleText->setText(activity.ruleText);

    _actionButton->setVisible(activity.showRewardButton);
    _actionButton->setLabel(activity.rewardButtonText);
    showProgress(activity);
    _rankingButton->setVisible(activity.rankFlag > 0);
    _attendedIcon->setVisible(activity.isAttended);
    _attendedText->setVisible(activity.isAttended);
    // Comes after the visibility is set, because the ranking button's place depends on whether the
    // action button shows.
    layOutBottomRow();
}

// Runs from two sides, when the activity is filled in and when its picture has been placed, since
// the bar needs both the numbers and a position.
void NewestContent::showProgress(const ActivityNewestVO& activity) {
    const bool shows = activity.pb == 1;
    _progress->setVisible(shows && _panel->isVisible());
    _progressText->setVisible(_progress->isVisible());
    if (!shows)
        return;
    _progressText->setText(QString("%1 / %2").arg(figure(activity.count), figure(activity.target)));
    // Caps the bar at full, so 150 of 120 gives 1. A count and target of 0 also take this branch,
    // which avoids dividing by zero.
    _progress->setValue(activity.count < activity.target ? activity.count / activity.target : 1);
    placeIn(*_progressText, _progress->bounds());
}

void NewestContent::onPictureLoaded() {
    // The holder's first child may be something other than an image, in which case nothing is laid
    // out.
    const auto picture = std::dynamic_pointer_cast<Image>(_picture->childAt(0));
    if (!picture)
        return;
    const double column = layoutScale(PICTURE_COLUMN - 2 * PANEL_BORDER);
    const double top = layoutScale(PADDING + TITLE_HEIGHT + PANEL_BORDER);
    // The bottom row runs under the picture too.
    const double room = _size.height() - top - layoutScale(PADDING * 2 + ROW_HEIGHT + PANEL_BORDER);
    // The smaller ratio keeps the picture's proportions within both limits. At a layout scale of 1
    // and a height of 390, the column is 252 and the room 390 - 58 - 96 = 236, so a picture of 504
    // by 400 is scaled by 0.5 to 252 by 200. Smaller pictures are enlarged by the same rule.
    const double scale = std::min(column / picture->width(), room / picture->height());
    picture->setSize(picture->size() * scale);

    const double border = layoutScale(PANEL_BORDER);
    // Centres the picture in its column; the frame below is then drawn around the picture's real
    // size, not around the whole column.
    _picture->setPosition(layoutScale(PADDING) + (column - picture->width()) / 2 + border, top);
    fitTo(*_panel, QRectF(_picture->position(), picture->size()).adjusted(-border, -border, border, border));
    _panel->setVisible(true);
    _title->setPosition(layoutScale(PADDING), layoutScale(PADDING));

    // A picture narrower than the bar keeps the bar within its frame.
    const QRectF shown(_picture->position(), picture->size());
    // A picture 252 wide allows 240, so the bar keeps its 232; one 59 wide cuts it down to 47.
    _progress->setWidth(
        std::min(layoutScale(PROGRESS.width()), shown.width() - 2 * layoutScale(PROGRESS_INSET)));
    _progress->setPosition(shown.center().x() - _progress->width() / 2,
                           shown.bottom() - layoutScale(PROGRESS_RISE) - _progress->height());
    // Must follow both the panel's becoming visible and the bar's placement: the first decides
    // whether the bar shows, and the text is placed by the bar's bounds.
    if (_data)
        showProgress(*_data);
}

void NewestContent::layOutBottomRow() {
    const double padding = layoutScale(PADDING);
    // Just the left edge, top and height of this rectangle are used, hence the width of 0.
    const QRectF row(padding, _size.height() - padding - layoutScale(ROW_HEIGHT), 0, layoutScale(ROW_HEIGHT));
    const double right = _size.width() - padding;
    placeIn(*_actionButton,
            {right - _actionButton->width(), row.top(), _actionButton->width(), row.height()});
    // A hidden action button gives up its place. At a width of 868 and a scale of 1 the right
    // limit is 852, so the ranking button ends at 640 beside a 196 wide action button and at 852
    // without one.
    const double rankingRight = _actionButton->isVisible() ? _actionButton->x() - padding : right;
    _rankingButton->setPosition(rankingRight - _rankingButton->width(), row.top());

    placeIn(*_attendedIcon, {row.left(), row.top(), _attendedIcon->width(), row.height()});
    placeIn(*_attendedText, {_attendedIcon->x() + _attendedIcon->width() + layoutScale(ATTENDED_GAP),
                             row.top(), _attendedText->width(), row.height()});
}

// Presses are ignored while a reward request is under way, whatever the code, so the centre cannot
// be closed or left by this button in the meantime.
void NewestContent::rewardHandler() {
    if (_data && !_isClaiming)
        codeHandler(_data->buttonCode);
}

// Serves the action button, which passes a code alone, and the dialog's steps, which may bring an
// address and a type of their own.
void NewestContent::codeHandler(int code, const QString& url, const QString& type) {
    if (ButtonCodes::hidesCentre(code))
        _hideCentre();
    if (code == ButtonCodes::REWARD_REQUEST)
        return requestReward(url, type);
    if (code == ButtonCodes::SERIAL_NUMBER)
        return exchangeSerialNumber();
    ButtonCodes::run(code, _data.get());
}

void NewestContent::requestReward(const QString& url, const QString& type) {
    // An address given by a dialog step wins over the activity's own. If neither exists, no
    // request is sent and the button stays free.
    const QString address = url.isEmpty() && _data ? _data->rewardUrl : url;
    // One request at a time: its answer, whichever it is, frees the button again.
    if (address.isEmpty() || _isClaiming)
        return;
    _isClaiming = true;
    JuhuaAndHintManager::showJuhua(*this);
    IHttpService::Params fields;
    if (!type.isEmpty())
        fields.emplace_back("type", type);
    // The reply changes the activity that was shown when it was asked for, whichever tab shows now.
    const Callback<QString> answer{
        this, [this, activity = _data](const QString& text) { rewardCallback(activity, text); }};
    httpService().POST_URL(address, fields, answer,
                           {this, [this, activity = _data] { rewardCallback(activity); }});
}

// Also called for a failed request, then with an empty text. The claim is released before the
// first check, so none of the early returns can leave the button blocked.
void NewestContent::rewardCallback(const Ref<ActivityNewestVO>& activity, const QString& text) {
    _isClaiming = false;
    JuhuaAndHintManager::clear(*this);
    const Value reply = Value::parse(text);
    if (!reply.exists())
        return Utils::badNetworkHandler();
    // A reply that parses but holds a falsy value ends here in silence, with no dialog and no
    // change to the activity.
    if (!reply.isTruthy())
        return;

    DialogRequest dialog = RewardReply::dialogOf(reply);
    if (const RewardReply::Steps steps = RewardReply::stepsOf(reply); steps.any()) {
        // Set only when the reply names a step. An answer without a step of its own does nothing,
        // while one with a reward code starts the next request, so dialogs can follow one another.
        dialog.callback = {this, [this, steps](DialogCallback answer) {
                               if (const auto& step = steps.of(answer))
                                   codeHandler(step->code, step->url, step->type);
                           }};
    }
    if (activity) {
        // Writes into the shared record, so the change outlasts this view. If another tab shows by
        // now, nothing is redrawn, and the new state appears when the activity is selected again.
        RewardReply::applyTo(*activity, reply);
        if (activity == _data)
            invalidate(Invalid::Data);
    }
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, dialog);
}

// Code 13 is among the closing codes, so the centre has been told to close by now. This object
// lives on as the page's member and can still hear the code entered in the other pop-up.
void NewestContent::exchangeSerialNumber() {
    context().addEventListener(CommandEventNames::ENTER_SERIAL_NUM_EXCHANGE,
                               {this, &NewestContent::enterserialNumExchange});
    context().dispatchEventWith(UIEventNames::OPEN_SERIAL_NUM_EXCHANGE_POP_UP);
}

void NewestContent::enterserialNumExchange(const QString& code) {
    // The entered code travels in the request's `type` field, and the empty address makes
    // requestReward() fall back to the current activity's own. An empty code sends nothing.
    if (!code.isEmpty())
        requestReward({}, code);
}

} // namespace cardora
