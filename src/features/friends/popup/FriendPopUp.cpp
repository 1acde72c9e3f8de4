#include "features/friends/popup/FriendPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/social/FriendVO.h"
#include "features/friends/InviteChannels.h"
#include "features/friends/popup/FriendDetailsPage.h"
#include "features/friends/popup/FriendInvitePage.h"
#include "features/friends/popup/FriendOrder.h"
#include "features/friends/rows/FriendPageLeftListItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "ui/SlicedSkin.h"
#include "ui/hints/PageHint.h"
#include "ui/widgets/ListShades.h"
#include "util/TextFormatManager.h"

#include <algorithm>

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr double WIDTH = 868;
constexpr double HEIGHT = 572;
constexpr double COLUMN = 320;
/// The chosen row reaches this far into the page beside the column.
constexpr double LIST_OVERHANG = 14;
constexpr double LIST_PADDING = 2;
constexpr double TAB_HEIGHT = 72;
constexpr double TAB_ICON_LEFT = 28;
constexpr double TAB_LABEL_GAP = 14;
constexpr auto SCROLL_INTO_VIEW = 0.2s;
constexpr int ALL_ROWS = -1;

constexpr SlicedSkin TAB_NORMAL{"page-pop-up-tab-bg", 3, 2};
constexpr SlicedSkin TAB_CHOSEN{"page-pop-up-tab-group-vernier", 10, 16};

bool isPartOfRow(const DisplayObject* object) {
    for (; object; object = object->parent()) {
        if (dynamic_cast<const FriendPageLeftListItemRenderer*>(object))
            return true;
    }
    return false;
}

} // namespace

FriendPopUp::FriendPopUp(const QString& title) : CommonPagePopUpNotTabGroup(title, WIDTH, HEIGHT, COLUMN) {}

void FriendPopUp::initialize() {
    CommonPagePopUpNotTabGroup::initialize();
    const QSizeF pageSize(CONTENT_WIDTH, CONTENT_HEIGHT);
    mainContent->setPosition(leftContent->x() + TAB_GROUP_WIDTH, leftContent->y());
    _details = make<FriendDetailsPage>(pageSize);
    _details->closeRequested.add({this, &FriendPopUp::hidePopUp});
    _invites = make<FriendInvitePage>(pageSize);
    addInviteTab();
    addList();
    model().watchData(ModelKeys::FRIEND_LIST_IS_LOADING, {this, [this](bool) { showSelectedFriend(); }});
    model().watchData(ModelKeys::FRIEND_LIST_NEW, {this, &FriendPopUp::onFriends});
    touched.add({this, &FriendPopUp::onPopUpTouch});
}

void FriendPopUp::addInviteTab() {
    const QRectF area(0, 0, TAB_GROUP_WIDTH, layoutScale(TAB_HEIGHT));
    _inviteTab = leftContent->add<Sprite>();
    _inviteTabNormal = TAB_NORMAL.addTo(*_inviteTab, area);
    _inviteTabChosen = TAB_CHOSEN.addTo(*_inviteTab, area);
    _inviteTabChosen->setVisible(false);
    const auto icon = _inviteTab->add<Image>("friend-invite-tab-icon");
    icon->setPosition(layoutScale(TAB_ICON_LEFT), (area.height() - icon->height()) / 2);
    const auto label = _inviteTab->add<Label>(Localization::getText("FRIEND.FRIEND_POPUP_INVITE_TITLE"),
                                              textStyles().friendPageBtnUpTextFmt);
    label->setPosition(icon->x() + icon->width() + layoutScale(TAB_LABEL_GAP),
                       (area.height() - label->height()) / 2);
    icon->setTouchable(false);
    label->setTouchable(false);
    _inviteTab->setHitArea(area);
    _inviteTab->touched.add({this, &FriendPopUp::onInviteTabTouch});
}

void FriendPopUp::addList() {
    _list = make<List<Ref<FriendVO>>>(rowsOf<FriendPageLeftListItemRenderer>);
    _list->setLayout({.padding = paddingOf(0, layoutScale(LIST_PADDING)), .horizontalAlign = Align::Stretch});
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->selectionChanged.add({this, &FriendPopUp::onSelection});
    _shades = addListShades(*leftContent, {});
    _hint = leftContent->add<PageHint>();
}

void FriendPopUp::layOutColumn() {
    const bool hasTab = InviteChannels::offersInvites();
    _inviteTab->setVisible(hasTab);
    const double top = hasTab ? layoutScale(TAB_HEIGHT) : 0;
    const QRectF area(0, top, TAB_GROUP_WIDTH + layoutScale(LIST_OVERHANG), CONTENT_HEIGHT - top);
    _list->setPosition(area.topLeft());
    _list->setSize(area.size());
    placeListShades(_shades, area);
    _hint->moveOver(area);
}

void FriendPopUp::onAddedToStage() {
    context().addEventListener(FRIEND_LIST_ITEM_CHANGE, {this, &FriendPopUp::onItemChange});
    context().addEventListener(FRIEND_LIST_IS_NULL, {this, &FriendPopUp::onListIsNull});
    layOutColumn();
    _invites->refresh();
    if (InviteChannels::offersInvites()) {
        if (!isAttached(_invites)) {
            attach(_invites, true);
            chooseInviteTab(true);
            _list->setSelectedIndex(ListBase::NONE);
        }
        attach(_details, false);
        return;
    }
    attach(_invites, false);
    if (!isAttached(_details)) {
        chooseInviteTab(false);
        _list->setSelectedIndex(_list->itemCount() > 0 ? 0 : ListBase::NONE);
        showSelectedFriend();
    }
}

void FriendPopUp::OnShowComplete() {
    if (!isAttached(_invites) && !isAttached(_details)) {
        attach(_details, true);
        showSelectedFriend();
    }
    if (!_list->parent())
        leftContent->addChildAt(_list, 0);
    showListShades(_shades, true);
}

void FriendPopUp::onRemovedFromStage() {
    context().removeEventListener(FRIEND_LIST_ITEM_CHANGE, {this, &FriendPopUp::onItemChange});
    context().removeEventListener(FRIEND_LIST_IS_NULL, {this, &FriendPopUp::onListIsNull});
    attach(_details, false);
    TaskExecutor::instance().callLaterForTheRun(Callback<>{this,
                                                           [this] {
                                                               if (isOnStage())
                                                                   return;
                                                               _list->removeFromParent();
                                                               showListShades(_shades, false);
                                                           }},
                                                1);
}

void FriendPopUp::onFriends(const ListOrHint<FriendVO>& shown) {
    if (!model().hasData(ModelKeys::FRIEND_LIST_NEW)) {
        _list->clear();
        return _hint->waitOver(_list->bounds());
    }
    const auto* friends = std::get_if<RecordList<FriendVO>>(&shown);
    if (!friends || friends->empty()) {
        if (!friends)
            _hint->sayOver(_list->bounds(), std::get<QString>(shown));
        else if (InviteChannels::offersInvites())
            _hint->clear();
        else
            _hint->sayOver(_list->bounds(), Localization::getText("FRIEND.FRIEND_LIST_IS_NULL_TIPS"));
        context().dispatchEventWith(FRIEND_LIST_IS_NULL);
        return _list->clear();
    }
    _hint->clear();
    _details->setVisible(true);
    RecordList<FriendVO> sorted = *friends;
    std::ranges::stable_sort(sorted,
                             [](const auto& a, const auto& b) { return FriendOrder::compare(*a, *b) < 0; });
    _list->setItems(std::move(sorted));
    _list->setSelectedIndex(isInviteBtnSelect ? ListBase::NONE : 0);
    _details->forgetGive();
    showSelectedFriend();
}

void FriendPopUp::onListIsNull() {
    if (!isOnStage())
        return;
    if (InviteChannels::offersInvites())
        return showInvitePage();
    attach(_details, false);
}

void FriendPopUp::onSelection(int index) {
    if (index < 0)
        return;
    if (!_list->rendererAt(index)) {
        _list->stopScrolling();
        _list->scrollToIndex(index, SCROLL_INTO_VIEW);
    }
    showSelectedFriend();
}

void FriendPopUp::onItemChange(const Ref<FriendVO>& /*person*/) {
    chooseInviteTab(false);
    showDetailsPage();
}

void FriendPopUp::onInviteTabTouch(const Touch& touch) {
    if (_tabTouch.check(touch, *_inviteTab) == TouchHelper::CLICK)
        showInvitePage();
}

void FriendPopUp::onPopUpTouch(const Touch& touch) {
    if (_popUpTouch.check(touch, *this) == TouchHelper::CLICK && !isPartOfRow(touch.target))
        context().dispatchEventWith(FRIEND_LIST_DELETE_BTN_CHANGE, ALL_ROWS);
}

void FriendPopUp::chooseInviteTab(bool chosen) {
    isInviteBtnSelect = chosen;
    _inviteTabChosen->setVisible(chosen);
    _inviteTabNormal->setVisible(!chosen);
}

void FriendPopUp::showInvitePage() {
    if (!isInviteBtnSelect) {
        chooseInviteTab(true);
        _list->setSelectedIndex(ListBase::NONE);
    }
    attach(_details, false);
    attach(_invites, true);
}

void FriendPopUp::showDetailsPage() {
    attach(_invites, false);
    attach(_details, true);
    showSelectedFriend();
}

void FriendPopUp::attach(const Ref<Sprite>& page, bool attached) {
    if (attached && !isAttached(page))
        mainContent->addChild(page);
    else if (!attached && isAttached(page))
        page->removeFromParent();
}

bool FriendPopUp::isAttached(const Ref<Sprite>& page) const {
    return page->parent() == mainContent.get();
}

void FriendPopUp::showSelectedFriend() {
    const int index = _list->selectedIndex();
    if (index < 0 || index >= _list->itemCount() || !isAttached(_details))
        return;
    _details->showFriend(_list->items()[index]);
}

} // namespace cardora
