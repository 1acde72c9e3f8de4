/*
 * Runs the day's login page from loading to clearing away. show() reads the reward record from the
 * user data and loads the pictures if needed; putOnStage() then lays out button, tip and bubbles,
 * holds back the chips still to be collected and lets the row rise. Chips are credited bubble by
 * bubble through the bubbles' event, or in one sum by the button. _collected, which starts out
 * with the dark bubbles, keeps a bubble from being counted twice. Leaving the stage runs
 * onRemovedFromStage(), which releases whatever is left.
 */
#include "features/rewards/daily/NewLoginRewardPopup.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/ChipsChange.h"
#include "features/rewards/daily/NewLoginRewardBubble.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "protocol/BalanceCheck.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/CommonRewardAnimation.h"
#include "util/TextFormatManager.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr auto FOLDER = "act/loginReward";
constexpr auto ATLAS = "loginReward-texture";
// Looked up by show() to tell whether the page's pictures are already loaded.
constexpr auto FOLDER_PICTURE = "login_reward_page_rili_light";
constexpr Color SHADE{0x1A1A1A};
constexpr double SHADE_ALPHA = 0.85;
constexpr double BUBBLE_GAP = 40;
constexpr double BUBBLES_TOP = 200;
constexpr double BUTTON_TOP_ABOVE_BOTTOM = 200;
constexpr double BUTTON_MIN_WIDTH = 340;
constexpr double BUTTON_MARGIN = 10;
constexpr double TIP_BELOW_BUTTON = 20;
constexpr int HANDS_PLAYED = 2;
constexpr double SHORTEST_RISE = 1.0;
constexpr double RISE_RANGE = 0.4;

constexpr auto BURST_TO_FLIGHT = 0.6s;
constexpr auto FIRST_BURST = 0.1s;
constexpr double LONGEST_BURST_DELAY = 1;
constexpr auto CREDIT_AFTER_BUTTON = 0.5s;
constexpr auto HIDE_AFTER_BUTTON = 1.3s;
// Longer than BURST_TO_FLIGHT, so that the credit of the last tapped bubble, at 0.6 s, comes
// before the page starts to fade at 1 s.
constexpr auto HIDE_AFTER_LAST_BUBBLE = 1s;
constexpr auto DARK_FADE = 0.4s;
constexpr double DARK_FADE_ALPHA = 0.2;
constexpr auto FADE_OUT = 0.6s;

} // namespace

NewLoginRewardPopup::NewLoginRewardPopup() {
    removedFromStage.add({this, &NewLoginRewardPopup::onRemovedFromStage});
}

NewLoginRewardPopup::~NewLoginRewardPopup() = default;

void NewLoginRewardPopup::show() {
    model().setData(ModelKeys::IS_LOGIN_REWARD_PAGE_OPENED, true);
    if (!readRecord()) {
        model().setData(ModelKeys::IS_LOGIN_REWARD_PAGE_OPENED, false);
        return;
    }
    if (assets().findTexture(FOLDER_PICTURE))
        return putOnStage();
    assets().enqueue(FOLDER);
    // The callback also reports the progress on the way; only 1 means that the pictures are there.
    // The page may have been told to leave while they loaded.
    assets().loadQueue({this, [this](double progress) {
                            if (progress == 1 && !_isLeaving)
                                putOnStage();
                        }});
}

bool NewLoginRewardPopup::readRecord() {
    const QString text = userField("loginReward").toString();
    if (text.isEmpty())
        return false;
    const Value record = Value::parse(text);
    // An empty list is refused too: collectAll() draws a random index from the bubbles and needs
    // at least one.
    if (!record.exists() || record["ret"].toString() != "1" || record["data"].items().empty())
        return false;
    Record parsed{.chips = record["chips"].toLong()};
    for (const Value& entry : record["data"].items())
        parsed.entries.push_back(make<LoginRewardEntry>(LoginRewardEntry::parse(entry)));
    // Replaced only after the whole record has been read, so a refused one changes nothing.
    _rewardData = std::move(parsed);
    return true;
}

void NewLoginRewardPopup::putOnStage() {
    setSize(stageWidth(), stageHeight());
    const auto shade = add<Quad>(stageWidth(), stageHeight(), SHADE);
    shade->setAlpha(SHADE_ALPHA);
    stage().addChild(refTo(this));
    context().addEventListener(CommandEventNames::LOGIN_POP_UP_BUBBLE_TRIGGERED,
                               {this, &NewLoginRewardPopup::onBubbleTriggered});

    _claim = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    _claim->setLabel(
        Localization::getText("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", Amount::of(_rewardData->chips)),
        textStyles().smallUILightTextFormat);
    _claim->setPadding(layoutScale(paddingOf(BUTTON_MARGIN, 0)));
    _claim->setMinWidth(layoutScale(BUTTON_MIN_WIDTH));
    // Gives the button its final size, which the centring and the tip's place below it need.
    _claim->validate();
    _claim->setPosition(layoutCenter(0, stageWidth(), _claim->width()),
                        stageHeight() - layoutScale(BUTTON_TOP_ABOVE_BOTTOM));
    _claim->triggered.add({this, &NewLoginRewardPopup::collectAll});
    _tip = add<Label>(Localization::getText("ACTIVITY.ACT_DAILY_LOGIN_REWARD_PLAY_CARD_REWARD"),
                      textStyles().newLoginRewardNextTipsFmt);
    _tip->setPosition(layoutCenter(0, stageWidth(), _tip->width()),
                      _claim->bounds().bottom() + layoutScale(TIP_BELOW_BUTTON));
    _claim->setVisible(false);
    _tip->setVisible(false);

    buildBubbles();
    holdTheChipsToCollect();
    enter();
    AnalysisUtil::onEvent(AnalysisEventIds::HOME_PAGE_ACT_DAILY_SIGN_IN);
}

void NewLoginRewardPopup::buildBubbles() {
    // A copy, so that the swap below leaves the record's own order alone.
    auto entries = _rewardData->entries;
    // The hands-played bubble, the larger one, stands in the middle of three.
    if (entries.size() == 3) {
        const auto hands =
            std::ranges::find_if(entries, [](const auto& entry) { return entry->id == HANDS_PLAYED; });
        // Ids 0, 1, 2 become 0, 2, 1; without a hands-played entry the order stays as it is.
        if (hands != entries.end())
            std::iter_swap(hands, entries.begin() + 1);
    }
    for (const auto& entry : entries) {
        const auto bubble = make<NewLoginRewardBubble>();
        bubble->setData(entry);
        // Taps count only after the row has risen, when entered() turns them on.
        bubble->setTouchable(false);
        // Dark bubbles count as collected from the start. Thus onBubbleTriggered() can tell the
        // end by the size of the set, and collectAll() leaves their chips out of what it credits.
        if (!entry->isCollectable())
            _collected.insert(bubble.get());
        _rewardVct.push_back(bubble);
    }
}

// The servers credited the page's chips with the login, and a balance that they told since may hold them
// already: the balance shown is theirs, less what is still to be collected here.
void NewLoginRewardPopup::holdTheChipsToCollect() {
    const auto user = userData();
    if (!user)
        return;
    qint64 dark = 0;
    for (const auto& entry : _rewardData->entries)
        dark += entry->isCollectable() ? 0 : entry->chips;
    // The page's total includes the dark entries, which are not collected here: with 1000 in all
    // and 300 of them dark, 700 are held back.
    user->holdUncollected(_rewardData->chips - dark);
    askForBalanceAgain();
}

void NewLoginRewardPopup::enter() {
    // Starts at minus one gap because each bubble adds one: three bubbles of 100 with gaps of 40
    // give -40 + 3 * 140 = 380, which is 300 plus two gaps.
    double rowWidth = -layoutScale(BUBBLE_GAP);
    for (const auto& bubble : _rewardVct) {
        addChild(bubble);
        // The bubble has to be built before its width is read here and before entered() shows its
        // labels.
        bubble->validate();
        rowWidth += bubble->width() + layoutScale(BUBBLE_GAP);
    }
    double x = layoutCenter(0, stageWidth(), rowWidth);
    double longest = 0;
    for (const auto& bubble : _rewardVct) {
        // Each bubble starts out of sight below the stage.
        bubble->setPosition(x, stageHeight() + bubble->height());
        x += bubble->width() + layoutScale(BUBBLE_GAP);
        const double rise = SHORTEST_RISE + RISE_RANGE * Random::shared().unit();
        tween(bubble.get(), std::chrono::duration_cast<Duration>(Seconds(rise)))
            .y(layoutScale(BUBBLES_TOP))
            .ease(Ease::QuadOut);
        longest = std::max(longest, rise);
    }
    // The row is ready when its slowest bubble has risen.
    (void)delayedCall(std::chrono::duration_cast<Duration>(Seconds(longest)),
                      {this, &NewLoginRewardPopup::entered});
}

void NewLoginRewardPopup::entered() {
    if (_isLeaving)
        return;
    _claim->setVisible(true);
    _tip->setVisible(true);
    for (const auto& bubble : _rewardVct) {
        bubble->setLabelVisible(true);
        // A dark bubble stays touchable, to wobble.
        bubble->setTouchable(!bubble->data()->isCollectable() || !isCollected(*bubble));
    }
}

bool NewLoginRewardPopup::isCollected(const NewLoginRewardBubble& bubble) const {
    return _collected.contains(&bubble);
}

void NewLoginRewardPopup::onBubbleTriggered(const Ref<LoginRewardEntry>& entry) {
    // The event carries the entry, by which the bubble is found. An entry of no bubble here, or of
    // one already collected, is ignored.
    const auto tapped = std::ranges::find(_rewardVct, entry, &NewLoginRewardBubble::data);
    if (tapped == _rewardVct.end() || isCollected(**tapped) || _isLeaving)
        return;
    NewLoginRewardBubble& bubble = **tapped;
    _collected.insert(&bubble);
    bubble.setTouchable(false);
    flyChipsFrom(bubble, BURST_TO_FLIGHT);
    (void)delayedCall(BURST_TO_FLIGHT, {this, [this, chips = entry->chips] { credit(chips); }});
    // The dark bubbles are in the set already, so it is full as soon as the last lit one has been
    // tapped.
    if (_collected.size() < _rewardVct.size())
        return;

    removeButton();
    for (const auto& other : _rewardVct) {
        if (other->data()->isCollectable())
            continue;
        tween(other.get(), DARK_FADE).alpha(DARK_FADE_ALPHA).then({other.get(), [other = other.get()] {
                                                                       other->removeFromParent();
                                                                   }});
    }
    finish(HIDE_AFTER_LAST_BUBBLE);
}

void NewLoginRewardPopup::collectAll() {
    if (_isLeaving)
        return;
    // The bubble drawn here bursts after 0.1 s, the others at random within a second. If it has
    // been collected already, no other takes its place.
    const int chosen = Random::shared().below(int(_rewardVct.size()));
    qint64 counted = 0;
    for (int index = 0; index < int(_rewardVct.size()); ++index) {
        NewLoginRewardBubble& bubble = *_rewardVct[index];
        bubble.setTouchable(false);
        if (isCollected(bubble)) {
            // Chips of tapped bubbles are credited by their own delayed calls, and those of dark
            // ones are not credited here at all.
            counted += bubble.data()->chips;
            continue;
        }
        _collected.insert(&bubble);
        const double delay = LONGEST_BURST_DELAY * Random::shared().unit();
        const Duration burst = index == chosen ? Duration(FIRST_BURST) : Duration(Seconds(delay));
        (void)delayedCall(burst, {&bubble, [&bubble] { bubble.startBubbleUpAction(); }});
        // With a delay of up to 1 s the last chips set off after 1.6 s at the latest, while the
        // page fades from 1.3 to 1.9 s.
        flyChipsFrom(bubble, BURST_TO_FLIGHT + Seconds(delay));
    }
    // Taken from the page's total rather than summed up, so that tapped and remaining chips
    // together match what was held back. With 1000 in all, 300 dark and 200 tapped, 500 are owed.
    const qint64 owed = _rewardData->chips - counted;
    (void)delayedCall(CREDIT_AFTER_BUTTON, {this, [this, owed] { credit(owed); }});
    removeButton();
    finish(HIDE_AFTER_BUTTON);
}

void NewLoginRewardPopup::flyChipsFrom(const NewLoginRewardBubble& bubble, Duration delay) {
    // Worked out now and captured as a point, so the delayed flight does not depend on the bubble
    // still being there.
    const QPointF start = bubble.localToGlobal({bubble.width() / 2, 0});
    (void)delayedCall(delay, {this, [start] {
                                  make<CommonRewardAnimation>()->show(start,
                                                                      CommonRewardAnimation::chipCounter());
                              }});
}

// The credit goes into the user record here, whether or not the main page's bar shows to float it.
void NewLoginRewardPopup::credit(qint64 chips) {
    // Once the page is leaving, late credits are dropped, as onRemovedFromStage() releases
    // everything still held.
    if (_isLeaving || chips <= 0)
        return;
    if (const auto user = userData())
        user->collect(chips);
    // The event tells of the change without asking for the money to be added, since collect() has
    // just put it into the user record.
    context().dispatchEventWith(CommandEventNames::USER_CHIPS_CHANGE,
                                ChipsChange{.money = chips, .isAddUserMoney = false});
}

// Whatever the page leaves uncollected is the player's all the same, and a balance that the servers did not
// tell while it stood is asked for.
void NewLoginRewardPopup::releaseTheChipsToCollect() {
    const auto user = userData();
    if (!user)
        return;
    // This also covers a tapped sum whose delayed credit has not run yet.
    user->collect(user->uncollected());
    if (!user->isMoneyTold())
        askForBalanceAgain();
}

void NewLoginRewardPopup::removeButton() {
    _claim->removeFromParent();
    _tip->removeFromParent();
}

void NewLoginRewardPopup::finish(Duration delay) {
    (void)delayedCall(delay, {this, &NewLoginRewardPopup::hide});
}

void NewLoginRewardPopup::hide() {
    if (_isLeaving)
        return;
    tween(this, FADE_OUT).alpha(0).then({this, [this] {
                                             // Removal comes first, because it makes
                                             // onRemovedFromStage() release the chips and dispose
                                             // of the bubbles. The atlas goes last, when nothing
                                             // on the page draws from it any more; the next show()
                                             // loads it again.
                                             removeFromParent();
                                             dispose();
                                             assets().removeTextureAtlas(ATLAS);
                                         }});
}

void NewLoginRewardPopup::leave() {
    _isLeaving = true;
    // Stops a fade that hide() may have begun, whose end would remove and dispose of the page as
    // well.
    killTweensOf(this);
    // On stage, the removal resets the flag through onRemovedFromStage(). A page still loading
    // never gets that call, so the flag is reset here; it holds no chips yet either.
    if (isOnStage())
        removeFromParent();
    else
        model().setData(ModelKeys::IS_LOGIN_REWARD_PAGE_OPENED, false);
}

void NewLoginRewardPopup::onRemovedFromStage() {
    releaseTheChipsToCollect();
    for (const auto& bubble : _rewardVct)
        bubble->dispose();
    _rewardVct.clear();
    // The set holds plain pointers to the bubbles, so it must not outlast the list that owns them.
    _collected.clear();
    context().removeEventListener(CommandEventNames::LOGIN_POP_UP_BUBBLE_TRIGGERED,
                                  {this, &NewLoginRewardPopup::onBubbleTriggered});
    // Reset before the event goes out, so that its listeners already find the page closed.
    model().setData(ModelKeys::IS_LOGIN_REWARD_PAGE_OPENED, false);
    context().dispatchEventWith(UIEventNames::LOGIN_REWARD_REMOVED);
}

} // namespace cardora
