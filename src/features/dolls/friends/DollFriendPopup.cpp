/*
 * Runs the pop-up in which a player marks friends and sends them, with one doll, to the server.
 * show() stores the doll, puts the pop-up on the stage, fills the name line and clears old marks;
 * addToStageHandler() fetches the picture and connects the list to the friend data in the model.
 * Rows set the mark on the shared FriendVO records, and send() collects the marked ones from
 * there. onReply() closes the pop-up on success and leaves other answers to the subclass, which
 * also supplies the words, the list and its area.
 */
#include "features/dolls/friends/DollFriendPopup.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "features/dolls/friends/DollFriendRow.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/service/IRemoteCacheService.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "ui/pages/DecoratedTitle.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

// In design pixels.
constexpr double WIDTH = 750;
constexpr double HEIGHT = 520;
constexpr double HEADER = 64;
constexpr double BOTTOM = 24;
constexpr double TITLE_DECORATION_GAP = 8;
constexpr double CAPTION_TOP = 16;
constexpr QSizeF FRAME{120, 160};
constexpr double FRAME_TOP = 56;
constexpr double LINE_GAP = 8;
constexpr QSizeF BUTTON{200, 64};
constexpr double BUTTON_BOTTOM = 20;
constexpr QRectF DARK_GRID{6, 6, 4, 4};
constexpr double ROW_GAP = 8;
constexpr double LIST_PADDING = 12;
// A number of frames, not of pixels.
constexpr int SHOW_FRAMES = 2;
constexpr char PICTURE_FOLDER[] = "images/mobileDoll/";

} // namespace

// Words holds bare character pointers, so the texts must outlive the pop-up; the two subclasses
// pass string literals.
DollFriendPopup::DollFriendPopup(const Words& words)
    : DefaultPopUp(WIDTH, HEIGHT, HEADER, BOTTOM), _words(words) {}

void DollFriendPopup::show(const DollChoice& doll) {
    // Stored before the pop-up is added, because addToStageHandler() reads _doll.id to choose the
    // picture.
    _doll = doll;
    popUpManager().addPopUp(refTo(this));
    // The pop-up stays invisible for SHOW_FRAMES frames, while the name, the subclass's line and
    // the marks below are brought up to date.
    setVisible(false);
    taskExecutor().callLater({this, [this] { setVisible(true); }}, SHOW_FRAMES);
    // The name label is created in initialize(), so the pop-up must be built before the text is
    // set.
    validate();
    _name->setText(Localization::getText("ACTIVITY.ACT_DOLL_COLLECT_DOLL_NAME", doll.name));
    _name->validate();
    _name->setX(layoutCenter(0, layoutScale(COLUMN), _name->width()));
    onOpening();
    context().dispatchEventWith(FRIEND_REQUEST_REFRESH);
    // The marks live on records that outlast an opening, so those from last time are still set.
    // Without this loop they would be sent again, for another doll.
    for (const auto& person : _list->items())
        person->flag = false;
    // Changing a flag does not tell the rows, so the list is told to draw them again.
    _list->refresh();
}

void DollFriendPopup::initialize() {
    DefaultPopUp::initialize();
    placeIn(*add<DecoratedTitle>(Localization::getText(_words.title), textStyles().pagePopUpTitleTF,
                                 "page-pop-up-title-decoration", TITLE_DECORATION_GAP),
            headerArea());

    const double column = layoutScale(COLUMN);
    const auto caption =
        add<Label>(Localization::getText(_words.caption), textStyles().DollCollectPresentFmt);
    caption->setTouchable(false);
    caption->validate();
    caption->setPosition(layoutCenter(0, column, caption->width()), HEADER_HEIGHT + layoutScale(CAPTION_TOP));
    const auto frame = add<NineSliceImage>(_words.frame, QRectF{10, 12, 8, 6});
    frame->setTouchable(false);
    frame->setSize(layoutScale(FRAME));
    frame->setPosition(layoutCenter(0, column, frame->width()), HEADER_HEIGHT + layoutScale(FRAME_TOP));
    _picture = add<Sprite>();
    _picture->setTouchable(false);
    _picture->setAlpha(_words.pictureAlpha);
    // The picture's size is known only once it has loaded, so it is centred in the frame at that
    // moment and again after each later load.
    _picture->addEventListener(IRemoteCacheService::COMPLETE,
                               {this, [this, frame] {
                                    _picture->setPosition(
                                        frame->x() + (frame->width() - _picture->width()) / 2,
                                        frame->y() + (frame->height() - _picture->height()) / 2);
                                }});
    // Only y is fixed here. The x depends on the width of the doll's name, so show() sets it at
    // each opening.
    _name = add<Label>(QString(), textStyles().tinyLightTextFormat);
    _name->setTouchable(false);
    _name->setY(frame->y() + frame->height() + layoutScale(LINE_GAP));
    // Left empty for the subclass: the give pop-up writes the remaining number into it, and the
    // ask pop-up hides it.
    countLine = add<Label>(QString(), textStyles().DollCollectSurplusTimesLabelFmt);
    countLine->setTouchable(false);
    countLine->setY(_name->y() + layoutScale(28 + LINE_GAP));

    const auto button =
        add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    button->setName("send");
    button->setLabel(Localization::getText(_words.button), textStyles().friendPageBtnUpTextFmt);
    button->setSize(layoutScale(BUTTON));
    button->setPosition(layoutCenter(0, column, button->width()),
                        POPUP_HEIGHT - BOTTOM_HEIGHT - layoutScale(BUTTON_BOTTOM) - button->height());
    button->triggered.add({this, &DollFriendPopup::send});

    // The panel fills what the doll's column leaves. With the constructor's 750 by 520, header 64
    // and bottom 24 at layout scale 1, it is 750 - 260 - 12 = 478 wide and 520 - 64 - 24 - 24 =
    // 408 high.
    const QRectF panel{column, HEADER_HEIGHT + layoutScale(PANEL_INSET),
                       POPUP_WIDTH - column - layoutScale(PANEL_INSET),
                       POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT - layoutScale(2 * PANEL_INSET)};
    const auto dark = add<NineSliceImage>("common-pop-up-background-up-dark", DARK_GRID);
    dark->setTouchable(false);
    dark->setSize(panel.size());
    dark->setPosition(panel.topLeft());
    // This virtual call belongs here and not in the constructor, where the subclass's override
    // would not yet be reached.
    _list = makeList();
    addChild(_list);
    _list->setLayout({.gap = layoutScale(ROW_GAP),
                      .padding = paddingOf(layoutScale(LIST_PADDING) / 2, layoutScale(LIST_PADDING)),
                      .horizontalAlign = Align::Stretch});
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::Fixed);
    // The dark panel keeps its full size; only the list gives way when a subclass needs room.
    const QRectF area = listArea(panel);
    _list->setPosition(area.topLeft());
    _list->setSize(area.size());
}

void DollFriendPopup::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    // A cell whose collection has not come yet knows no picture, and shows none rather than the last doll's.
    if (_doll.id == 0)
        _picture->removeChildren();
    else
        remoteCacheService().cacheImage(
            userField("CNDURL").toString() + PICTURE_FOLDER + QString::number(_doll.id) + ".png", _picture);
    // The model is watched once, at the first time on the stage. Later openings hand over the
    // current data directly, since watching again would register the handler a second time.
    if (!std::exchange(_isWatching, true))
        model().watchData(ModelKeys::FRIEND_LIST_NEW, {this, &DollFriendPopup::onFriends});
    else
        onFriends(model().getData(ModelKeys::FRIEND_LIST_NEW));
}

void DollFriendPopup::onFriends(const ListOrHint<FriendVO>& shown) {
    if (!model().hasData(ModelKeys::FRIEND_LIST_NEW))
        return _list->clear();
    // The value is either a list of friends or a text that explains why there is none. An empty
    // list has no text of its own, so it gets the general tip; std::get below is reached only when
    // the text is what the value holds.
    const auto* friends = std::get_if<RecordList<FriendVO>>(&shown);
    if (!friends || friends->empty()) {
        _list->clear();
        const QString why =
            friends ? Localization::getText("FRIEND.FRIEND_LIST_IS_NULL_TIPS") : std::get<QString>(shown);
        return JuhuaAndHintManager::showHint(*this, why);
    }
    _list->setItems(*friends);
}

// Marked friends with uids 12 and 40 go out as "12,40". With no mark the list is sent empty, and
// the server's refusal code brings up the tip about choosing a friend.
void DollFriendPopup::send() {
    QStringList marked;
    for (const auto& person : _list->items()) {
        if (person->flag)
            marked.append(QString::number(person->uid));
    }
    httpService().POST({{"mod", "doll"},
                        {"act", _words.operation},
                        {"uid_list", marked.join(',')},
                        {"doll_id", _doll.dollId}},
                       {this, &DollFriendPopup::onReply});
}

// The answer is a bare code. "1" is success; an empty answer changes nothing, and any other goes
// to onRefusal() with the pop-up still open, so the marks remain for another try.
void DollFriendPopup::onReply(const QString& text) {
    if (text.isEmpty())
        return;
    if (text != u"1")
        return onRefusal(text);
    hide();
    context().dispatchEventWith(ROLL_COLLECT_UPDATAE_STATUS);
    // QLatin1String makes this compare the characters; two plain char pointers would compare
    // addresses.
    Utils::showTopTipById(_words.operation == QLatin1String("send")
                              ? "ACTIVITY.ACT_DOLL_COLLECT_PRESENT_DOLL_SUCCEED"
                              : "ACTIVITY.ACT_DOLL_COLLECT_BLAG_DOLL_SUCCEED");
}

} // namespace cardora
