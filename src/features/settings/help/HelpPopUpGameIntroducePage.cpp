/*
 * Builds the scrolling contents of all the inner tabs up front and keeps only the selected one on
 * the page. Each builder calls addArea(), which puts a new holder in the next free entry of
 * _contents, so the order of the calls in initialize() decides which tab a content belongs to.
 * showSelectedTab() then attaches and detaches these holders without rebuilding them.
 */
#include "features/settings/help/HelpPopUpGameIntroducePage.h"

#include "features/settings/help/ShowdownIllustration.h"
#include "features/tabletop/cards/PokerCardTypeImage.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Xml.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/Skins.h"
#include "ui/tabs/NewCommonTabBar.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double TAB_BAR_HEIGHT = 54;
constexpr double UNIT = 14;
constexpr double BOX_OVERHANG = 4;
constexpr double BOX_EXTRA_WIDTH = 2;
constexpr double TILE_GAP = 20;
constexpr double RANK_CARD_SCALE = 0.5;
constexpr int RANK_CARD_STEP = 20;
constexpr double TEXT_LEFT = 16;
constexpr double TEXT_INSET = 32;
constexpr double TITLE_GAP = 2;
constexpr double SECTION_GAP = 8;

enum Tab { HandRanks, Rules, Betting, Terms };

/// A title over its text, as wide as the page allows.
Ref<Sprite> makeSection(const QString& title, const QString& content, double width, double titleTop,
                        double contentGap) {
    // Each label is wrapped before its bounds are read, as the wrapping decides how tall it is.
    // The inset of 32 less the left margin of 16 leaves 16 free on the right.
    auto section = make<Sprite>();
    const auto heading = section->add<Label>(title, textStyles().helpPopUpQuedtionLableFmt);
    heading->wrapAt(width - layoutScale(TEXT_INSET));
    heading->setPosition(layoutScale(TEXT_LEFT), titleTop);
    const auto text = section->add<Label>(content, textStyles().helpPopUpAnswerLabelFmt);
    text->wrapAt(width - layoutScale(TEXT_INSET));
    text->setPosition(layoutScale(TEXT_LEFT), heading->bounds().bottom() + contentGap);
    return section;
}

} // namespace

HelpPopUpGameIntroducePage::HelpPopUpGameIntroducePage(double width, double height) : _size(width, height) {
    setSize(_size);
}

void HelpPopUpGameIntroducePage::initialize() {
    const Xml content = Localization::getXml("SETTING.HELP_CONTENT");
    _tabBar = add<NewCommonTabBar>(Localization::getStringArray("SETTING.HELP_PAGE_GAME_INTRODUCE_ITEM"),
                                   _size.width(), TAB_BAR_HEIGHT);
    _tabBar->addEventListener(TabBar::TAB_CHANGE, {this, &HelpPopUpGameIntroducePage::showSelectedTab});
    const auto pages = content.children("page");
    // A page that the text lacks becomes an empty Xml, so its tab is still built, only without
    // sections.
    const auto page = [&pages](std::size_t index) { return index < pages.size() ? pages[index] : Xml(); };
    // These four calls must stay in the order of the Tab enum, because addArea() hands out the
    // entries in turn.
    addHandRanks();
    addRules(page(Rules));
    addSections(page(Betting));
    addSections(page(Terms));
    // This comes last because showSelectedTab() dereferences every entry of _contents, so all four
    // must be filled by now.
    setRightTabBarIndex(HandRanks);
}

Ref<ScrollContainer> HelpPopUpGameIntroducePage::addArea(double top, double height, bool isBoxed) {
    const auto holder = make<Sprite>();
    if (isBoxed) {
        // The box reaches a little past the area on every side: 4 above and below, and half of the
        // extra width, 1, to the left and right, in design pixels.
        const double overhang = layoutScale(BOX_OVERHANG);
        Skins::itemBgTexture.addTo(*holder,
                                   {-layoutScale(BOX_EXTRA_WIDTH) / 2, top - overhang,
                                    _size.width() + layoutScale(BOX_EXTRA_WIDTH), height + 2 * overhang});
    }
    const auto area = holder->add<ScrollContainer>();
    area->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    area->setScrollBars(ScrollBars::None);
    fitTo(*area, {0, top, _size.width(), height});
    // The first null entry is the next tab to fill. A call beyond TAB_COUNT would find none and
    // write past the end of the array.
    const int tab = int(std::find(_contents.begin(), _contents.end(), nullptr) - _contents.begin());
    _contents[tab] = holder;
    return area;
}

void HelpPopUpGameIntroducePage::addHandRanks() {
    const double unit = layoutScale(UNIT);
    const double top = layoutScale(TAB_BAR_HEIGHT) + unit;
    // Taking off two units leaves one between the tab bar and the area and one below it, where the
    // box has room for its overhang.
    const auto area = addArea(top, _size.height() - layoutScale(TAB_BAR_HEIGHT) - 2 * unit, true);
    area->setLayout({.flow = Flow::TiledRows,
                     .gap = layoutScale(TILE_GAP),
                     .padding = paddingOf(unit),
                     .horizontalAlign = Align::Center,
                     .verticalAlign = Align::Center});
    // The loop counts up from the best hand to the weakest, so the constants must stay consecutive
    // and in that order.
    for (int rank = PokerCardTypeImage::ROYAL_FLUSH; rank <= PokerCardTypeImage::HIGH_CARD; ++rank)
        area->content()
            .add<PokerCardTypeImage>(rank, RANK_CARD_SCALE, RANK_CARD_SCALE, RANK_CARD_STEP)
            ->validate();
}

// The illustrated sections come first, wherever they stand in the text.
void HelpPopUpGameIntroducePage::addRules(const Xml& page) {
    const double unit = layoutScale(UNIT);
    const double top = layoutScale(TAB_BAR_HEIGHT) + unit;
    const auto area = addArea(top, _size.height() - layoutScale(TAB_BAR_HEIGHT) - 2 * unit, true);
    area->setLayout({.padding = {0, 0, 0, unit}});

    // Sized to the page, so that the list places each block by the page's left edge and not by its leftmost
    // part: the texts keep their margin and the showdown its middle.
    const auto illustrated = area->content().add<Control>();
    // Two blocks, stacked by the list, let one pass over the sections sort them: each section goes
    // to its block and moves only that block's running top.
    const auto plain = area->content().add<Control>();
    double illustratedTop = unit;
    double plainTop = 2 * unit;
    for (const Xml& section : page.children("section")) {
        const QString title = section.child("title").text();
        const Xml content = section.child("content");
        // A section counts as illustrated when its content has a winner element; its title plays
        // no part.
        if (content.child("winner")) {
            const auto showdown = illustrated->add<ShowdownIllustration>(title, content, _size.width());
            showdown->setY(illustratedTop);
            illustratedTop += showdown->contentHeight();
        } else {
            const auto block = makeSection(title, content.text(), _size.width(), 0, layoutScale(TITLE_GAP));
            plain->addChild(block);
            block->setY(plainTop);
            // The next text starts 8 design pixels under this one: a block that ends at 100 puts
            // the next at 108, at a scale of 1.
            plainTop = block->bounds().bottom() + layoutScale(SECTION_GAP);
        }
    }
    // The heights are known only now that both blocks are filled.
    for (const auto& block : {illustrated, plain})
        block->setSize({_size.width(), block->localBounds().bottom()});
}

void HelpPopUpGameIntroducePage::addSections(const Xml& page) {
    const double unit = layoutScale(UNIT);
    const double top = layoutScale(TAB_BAR_HEIGHT) + unit;
    // Only one unit is taken off here, so the area runs down to the page's bottom edge. The
    // sections carry their own boxes, which is why the area has none.
    const auto area = addArea(top, _size.height() - layoutScale(TAB_BAR_HEIGHT) - unit, false);
    area->setLayout({.gap = unit, .padding = {0, 0, 0, unit}});
    for (const Xml& section : page.children("section")) {
        const auto item = area->content().add<Sprite>();
        // The box is added before the text so that it lies behind it, and gets its size below,
        // once the wrapped text can be measured.
        const auto box = Skins::itemBgTexture.addTo(*item);
        const auto text = makeSection(section.child("title").text(), section.child("content").text(),
                                      _size.width(), unit, unit);
        item->addChild(text);
        fitTo(*box, {0, 0, _size.width(), text->bounds().bottom() + unit});
    }
}

void HelpPopUpGameIntroducePage::setRightTabBarIndex(int index) {
    _tabBar->setTabSelectedIndex(index);
    // Called directly, so the content is right whether or not the tab bar reports the change. A
    // second call does no harm, as showSelectedTab() adds only a holder without a parent.
    showSelectedTab();
}

void HelpPopUpGameIntroducePage::showSelectedTab() {
    const int selected = _tabBar->tabSelectedIndex();
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        if (tab != selected)
            _contents[tab]->removeFromParent();
        else if (!_contents[tab]->parent())
            addChild(_contents[tab]);
    }
}

} // namespace cardora
