/*
 * Runs one pop-up in two modes, the offer to start the tutorial and the claim of its reward, by
 * swapping the description and the buttons around tiles that are built once. Both modes call
 * show() before anything else, since it readies the widgets they go on to change. Starting hands
 * _onClosed on with an event, quitting runs it at once, and claiming posts to the server and runs
 * it only when the reward is granted.
 */
#include "features/tutorial/offer/StartTutoriaPopup.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

#include <array>

namespace cardora {

namespace {

constexpr QSizeF SIZE{740, 470};
constexpr double HEADER = 60;
constexpr double BOTTOM_BAND = 90;
constexpr double DESCRIPTION_INSET = 64;
constexpr double DESCRIPTION_TOP = 16;

constexpr SlicedSkin TILE_SKIN{"tutoria_gift_background", {13, 13, 14, 134}};
constexpr double TILE = 126;
constexpr double LABEL_GAP = 8;

constexpr QSizeF BUTTON{246, 60};
constexpr double BUTTON_PADDING = 12;
constexpr double BUTTON_GAP = 46;

constexpr double OPENING_SCALE = 0.3;
constexpr auto OPENING = 0.3s;

enum ClaimReply { NOTHING = 0, GRANTED = 1 };

// One tile: its picture, a text that takes the amount, and the key of that amount in the user's
// "newCourse" JSON.
struct Reward {
    const char* picture;
    const char* textId;
    const char* field;
};

constexpr std::array REWARDS{
    Reward{"login-reward-chips-light-6", "COMMON.TUTORIA_POPUP_CHIPS", "money"},
    Reward{"tutoria_experience_image", "COMMON.TUTORIA_POPUP_EXP", "exp"},
    Reward{"tutoria_props_image", "COMMON.TUTORIA_POPUP_FUNNY_PROPS", "functool"},
};

/// A number whole and grouped, as every amount given is written; anything else as it stands in the JSON.
QString figureOf(const Value& course, const char* field) {
    const Value figure = course[field];
    if (figure.number())
        return Amount::of(figure);
    return figure.isString() ? figure.toString() : figure.toJson();
}

Ref<Button> makeButton(const char* textId, const Skin& up, const Skin& down) {
    const auto button = make<DynamicHitAreaButton>(up, down);
    button->setLabel(Localization::getText(textId), textStyles().smallLightTextFormat);
    button->setPadding(paddingOf(layoutScale(BUTTON_PADDING), 0));
    // This is only a lower limit, so placeButtons() measures the real widths instead of relying on
    // BUTTON.
    button->setMinWidth(layoutScale(BUTTON.width()));
    button->setHeight(layoutScale(BUTTON.height()));
    return button;
}

void quitTutorial() {
    context().dispatchEventWith(CommandEventNames::USER_QUIT_TUTORIA);
}

} // namespace

StartTutoriaPopup::StartTutoriaPopup(Callback<> onClosed)
    : DefaultPopUp(SIZE.width(), SIZE.height(), HEADER, BOTTOM_BAND), _onClosed(std::move(onClosed)) {}

void StartTutoriaPopup::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("COMMON.TUTORIA_POPUP_TITLE"), textStyles().titleTextFormat);

    const QRectF body = bodyArea();
    _description = add<Label>(QString(), textStyles().smallLightCenterTextFormat);
    _description->wrapAt(body.width() - layoutScale(DESCRIPTION_INSET));
    // Half the inset on the left matches the full inset taken off the wrap width, which leaves 32
    // design pixels on either side.
    _description->setPosition(body.left() + layoutScale(DESCRIPTION_INSET) / 2,
                              body.top() + layoutScale(DESCRIPTION_TOP));
    // Two lines of the longer text, so that the tiles stand alike in both modes.
    _description->setText(Localization::getText("COMMON.TUTORIA_START_DESC_TEXT"));
    addTiles(_description->bounds().bottom());

    _quitButton = makeButton("COMMON.TUTORIA_POPUP_QUIT_BTN", Skins::blueUpScale9Textures,
                             Skins::blueDownScale9Textures);
    _startButton = makeButton("COMMON.TUTORIA_POPUP_START_BTN", Skins::greenUpScale9Textures,
                              Skins::greenDownScale9Textures);
    _receiveButton = makeButton("COMMON.TUTORIA_POPUP_RECEIVE_BTN", Skins::greenUpScale9Textures,
                                Skins::greenDownScale9Textures);
    _quitButton->triggered.add({this, &StartTutoriaPopup::quit});
    _startButton->triggered.add({this, &StartTutoriaPopup::start});
    _receiveButton->triggered.add({this, &StartTutoriaPopup::claim});
    // The claim button stays unattached here, because placeButtons() tells the two modes apart by
    // whether it has a parent.
    addChild(_quitButton);
    addChild(_startButton);

    centerPivot();
    _touchShield = make<Quad>(QSizeF(stageWidth(), stageHeight()), BLACK);
    _touchShield->setAlpha(0);
}

void StartTutoriaPopup::addTiles(double top) {
    const Value course = Value::parse(userField("newCourse").toString());
    const QRectF body = bodyArea();
    const double tile = layoutScale(TILE);
    // Three tiles leave four equal gaps, the outer edges included. With a body 740 wide from 0 and
    // tiles of 126, the gap is (740 - 378) / 4 = 90.5, and the tiles start at 90.5, 307 and 523.5
    // before rounding.
    const double gap = (body.width() - double(REWARDS.size()) * tile) / double(REWARDS.size() + 1);
    const double labelGap = layoutScale(LABEL_GAP);

    double left = body.left() + gap;
    for (const Reward& reward : REWARDS) {
        const auto label = add<Label>(Localization::getText(reward.textId, figureOf(course, reward.field)),
                                      textStyles().smallLightTextFormat);
        // Tile and label are centred as one block between the description and the end of the body,
        // so the label has to be made first for its height. Labels of equal height keep the tiles
        // level.
        const double rowTop = layoutCenter(top, body.bottom() - top, tile + labelGap + label->height());
        const QRectF area{double(qRound(left)), double(qRound(rowTop)), tile, tile};
        TILE_SKIN.addTo(*this, area);
        add<Image>(reward.picture)->centerAt(area.center());
        label->setPosition(qRound(area.center().x() - label->width() / 2), area.bottom() + labelGap);
        addChild(label);
        left += tile + gap;
    }
}

void StartTutoriaPopup::placeButtons() {
    const QRectF band = bottomArea();
    const double top = layoutCenter(band.top(), band.height(), layoutScale(BUTTON.height()));
    // Callers must swap the buttons before they call this: an attached claim button is taken for
    // the reward mode, where it stands alone in the middle.
    if (_receiveButton->parent()) {
        _receiveButton->setPosition(layoutCenter(0, POPUP_WIDTH, _receiveButton->width()), top);
        return;
    }
    const double gap = layoutScale(BUTTON_GAP);
    // The pair is centred as one block. In a 740 wide pop-up with both buttons at 246, the block
    // is 246 + 46 + 246 = 538, so quit starts at 101 and start at 393.
    _quitButton->setPosition(layoutCenter(0, POPUP_WIDTH, _quitButton->width() + gap + _startButton->width()),
                             top);
    _startButton->setPosition(_quitButton->bounds().right() + gap, top);
}

void StartTutoriaPopup::showStartTutoriaPopup() {
    show();
    _description->setText(Localization::getText("COMMON.TUTORIA_START_DESC_TEXT"));
    _receiveButton->removeFromParent();
    addChild(_quitButton);
    addChild(_startButton);
    placeButtons();
}

void StartTutoriaPopup::showReceiveRewordPopup() {
    show();
    _description->setText(Localization::getText("COMMON.TUTORIA_COMPLETE_DESC_TEXT"));
    _quitButton->removeFromParent();
    _startButton->removeFromParent();
    addChild(_receiveButton);
    placeButtons();
}

void StartTutoriaPopup::show() {
    if (!popUpManager().isPopUp(*this))
        popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false});
    // The callers use the description and the buttons as soon as this returns, so the set-up in
    // initialize() has to be complete by now.
    validate();
    // The pivot set in initialize() is the pop-up's middle, so it sits on the stage's centre and
    // grows evenly to all sides. A call on an open pop-up replays the growth.
    setPosition(stageWidth() / 2, stageHeight() / 2);
    setScale(OPENING_SCALE);
    tween(this, OPENING).scale(1).ease(Ease::QuadOut);
}

void StartTutoriaPopup::hide() {
    if (popUpManager().isPopUp(*this))
        popUpManager().removePopUp(refTo(this));
}

void StartTutoriaPopup::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    // Taking the pop-up's own index puts the shield directly beneath it and above whatever already
    // lay lower in the layer.
    if (Sprite* layer = parent())
        layer->addChildAt(_touchShield, layer->childIndex(*this));
}

void StartTutoriaPopup::removeFromStageHandler() {
    DefaultPopUp::removeFromStageHandler();
    // The shield is a sibling of the pop-up, not its child, so it has to be taken off separately.
    _touchShield->removeFromParent();
}

// The back key puts the offer off, as "later" does, so that the greeting goes on; the reward of a played
// tutorial waits for its own button. The overlay never sees a tap, which the shield takes.
void StartTutoriaPopup::dismiss() {
    if (_quitButton->parent())
        quit();
}

// Unlike dismiss(), this does not look at the mode: in the reward mode too it leaves, without
// claiming.
void StartTutoriaPopup::closeButtonHandler() {
    quit();
}

void StartTutoriaPopup::start() {
    hide();
    // The callback travels with the event instead of running here, since the player is not done
    // until the tutorial itself is left.
    context().dispatchEventWith(CommandEventNames::USER_START_TUTORIA, _onClosed);
}

void StartTutoriaPopup::quit() {
    hide();
    _onClosed();
}

void StartTutoriaPopup::claim() {
    httpService().POST({{"mod", "user"}, {"act", "reward"}}, {this, &StartTutoriaPopup::onClaimReply});
}

void StartTutoriaPopup::onClaimReply(const QString& reply) {
    // Text that is no number converts to 0 and so counts as NOTHING, which leaves the pop-up open
    // for another tap. Fractions are cut off: "1.9" gives 1.
    const int answer = int(qint64(reply.trimmed().toDouble()));
    if (answer == NOTHING)
        return;
    if (answer == GRANTED) {
        model().setData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD, true);
        hide();
        _onClosed();
        Utils::showTopTipById("COMMON.TUTORIA_REVEIVE_REWORD_SECCUESS_TIPS");
        return quitTutorial();
    }
    // Only negative answers are repeated. The count is never refilled, so a first tap can lead to
    // four requests in all, and once it is used up each later tap sends one.
    if (answer < 0 && _retries > 0) {
        --_retries;
        return claim();
    }
    // Reached by a negative answer with no repeats left, or by a positive one other than 1.
    Utils::showTopTipById("COMMON.TUTORIA_REVEIVE_REWORD_FAIL_TIPS");
    quitTutorial();
}

} // namespace cardora
