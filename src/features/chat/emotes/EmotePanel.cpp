/*
 * Builds the emote tabs, their scrolling sheets and the page dots between sheet and tab strip.
 * Tabs and sheets are added in step and share one index, which is also the Tab value, so TAB_ICONS
 * must keep the order of that enum. A tab change swaps the visible sheet, and a finished scroll
 * moves the dot. The bear set may have to load its pictures before its sheet is filled.
 */
#include "features/chat/emotes/EmotePanel.h"

#include "domain/room/Emotes.h"
#include "features/chat/emotes/ExpressionButton.h"
#include "framework/Layout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Quad.h"
#include "platform/widgets/PageIndicator.h"
#include "platform/widgets/ScrollContainer.h"
#include "platform/widgets/ToggleButton.h"
#include "ui/SlicedSkin.h"

namespace cardora {

namespace {
constexpr SlicedSkin SELECTED_TAB{"chat-expression-tab-bg", {14, 14, 4, 4}};
constexpr const char* TAB_ICONS[] = {"chat-normal-expression-icon", "chat-vip-expression-icon",
                                     "chat-vip-bear-expression-icon"};

constexpr double SHEET_SHARE = 2.0 / 3;
constexpr Padding SHEET_PADDING = paddingOf(0, 4);
constexpr double STRIP_HEIGHT = 84;
constexpr QRgb STRIP_COLOR = 0x081427;
constexpr QSizeF TAB_SIZE{148, 76};
constexpr double TAB_INSET = 4;
constexpr int PAGE_COUNT = 2;
constexpr double DOT_GAP = 10;
} // namespace

EmotePanel::EmotePanel(QSizeF size) {
    const QSizeF sheetSize(size.width(), qRound(size.height() * SHEET_SHARE));
    const QRectF strip(0, size.height() - layoutScale(STRIP_HEIGHT), size.width(), layoutScale(STRIP_HEIGHT));
    add<Quad>(strip.size(), STRIP_COLOR)->setPosition(strip.topLeft());
    for (const char* icon : TAB_ICONS) {
        // The tab count is read before addTab raises it, so it is the index of the sheet being
        // made: 0 and 1 are paged, 2 is not.
        addSheet(sheetSize, hasPages(_tabs.count()));
        addTab(icon, strip);
    }

    _pages = add<PageIndicator>("activity_center_page_indicator_dark", "activity_center_page_indicator_light",
                                layoutScale(DOT_GAP));
    _pages->setPageCount(PAGE_COUNT);
    // The dots get the band between the sheet's bottom and the strip's top. At a layout scale of
    // 1, a panel 300 high has a sheet of 200 and a strip from 216, which leaves 16.
    placeIn(*_pages, QRectF(QPointF(0, sheetSize.height()), strip.topRight()));

    fill(FREE, Emotes::FREE);
    fill(VIP, Emotes::VIP);
    loadBear();
    _tabs.changed.add({this, &EmotePanel::showTab});
    // Called directly to set the first state, since all three sheets start out visible. It needs
    // the tabs, sheets and indicator to exist.
    showTab(FREE);
}

void EmotePanel::addSheet(QSizeF size, bool paged) {
    const auto sheet = add<ScrollContainer>(Layout{.flow = Flow::TiledColumns,
                                                   .padding = layoutScale(SHEET_PADDING),
                                                   .horizontalAlign = Align::Center,
                                                   .verticalAlign = Align::Center,
                                                   .paged = paged});
    sheet->setSize(size);
    sheet->setScrollPolicy(ScrollPolicy::Auto, ScrollPolicy::Off);
    sheet->setScrollBars(ScrollBars::None);
    sheet->setSnapToPages(true);
    sheet->scrollCompleted.add({this, &EmotePanel::showPage});
    _sheets.push_back(sheet);
}

void EmotePanel::addTab(const QString& icon, const QRectF& strip) {
    const auto tab = add<ToggleButton>(Skin(), SELECTED_TAB);
    tab->setIcon(icon);
    tab->setSize(layoutScale(TAB_SIZE));
    // The count is again the new tab's index, so before scaling the tabs start at 4, 152 and 300.
    tab->setPosition(strip.topLeft() + layoutScale(TAB_INSET + _tabs.count() * TAB_SIZE.width(), TAB_INSET));
    _tabs.add(tab);
}

void EmotePanel::fill(Tab tab, const Emotes::Set& set) {
    for (int id = set.first; id <= set.last; ++id)
        _sheets[tab]->content().add<ExpressionButton>(id);
}

void EmotePanel::loadBear() {
    // The first bear picture stands for the whole set: if it is found, the sheet is filled at once
    // and nothing is queued.
    if (assets().findTexture(ExpressionButton::pictureOf(Emotes::VIP_BEAR.first)))
        return fill(VIP_BEAR, Emotes::VIP_BEAR);

    const auto onProgress = [this](double share) {
        // Progress reports below 1 are ignored, because the buttons look up their pictures when
        // they are built.
        if (share == 1)
            fill(VIP_BEAR, Emotes::VIP_BEAR);
    };
    assets().enqueue(Emotes::BEAR_FOLDER);
    assets().loadQueue({this, onProgress});
}

void EmotePanel::showTab(int tab) {
    for (const auto& sheet : _sheets)
        sheet->setVisible(sheet == _sheets[tab]);
    _pages->setVisible(hasPages(tab));
    showPage();
}

void EmotePanel::showPage() {
    // The scroll event names no sheet, so the index comes from the tab group. After a tab change
    // this also puts the dot on the page where the new sheet stands.
    _pages->setSelectedIndex(_sheets[_tabs.selectedIndex()]->pageIndex());
}

} // namespace cardora
