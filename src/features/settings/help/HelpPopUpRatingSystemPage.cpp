/*
 * Lays out two scrolling lists from the localized help text, one for each inner tab, measuring
 * each text to place what follows it. initialize() builds both lists and the two shades, then
 * attaches the list of the selected tab. The lists start hidden, and showLists(), run a few frames
 * after the page enters the stage, is what makes them visible; the shades wait for the first
 * draw(). showSelectedTab() swaps the lists by attaching and detaching them, so they are never
 * rebuilt.
 */
#include "features/settings/help/HelpPopUpRatingSystemPage.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Xml.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/SlicedSkin.h"
#include "ui/tabs/NewCommonTabBar.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double TAB_BAR_HEIGHT = 54;
constexpr double UNIT = 14;
constexpr int SHOW_DELAY_FRAMES = 2;

constexpr SlicedSkin BOX{"help-page-problem-item-background_back", {4, 4, 4, 4}};
constexpr char DIVIDER[] = "store_page_buy_history_part_line";
constexpr SlicedSkin SHADE{"common_list_over_lay", 1, 2};

// The experience tab.
constexpr double EXPERIENCE_ITEM_GAP = 8;
constexpr double PARAGRAPH_INSET = 16;
constexpr double NOTE_INSET = 12;
constexpr double NOTE_PADDING = 6;
// The three paddings of 6 in the height of the note: above the first tip, between the tips and
// below the second. It must change together with NOTE_PADDING.
constexpr double NOTE_EXTRA = 18;
constexpr double TABLE_ROW = 36;
constexpr double TABLE_SIDE = 16;
constexpr double TABLE_DIVIDER_INSET = 20;
constexpr double TABLE_DIVIDER_ABOVE = 6;

// The level table.
constexpr double LEVEL_ITEM_GAP = 6;
// One column of the level table. The field is the name of the element in the text that holds the
// cell, the left edge and width are in design pixels, and a cell is broken at its width only where
// wraps is set.
struct Column {
    const char* field;
    double left;
    double width;
    bool wraps;
};
// The chips must stay last: addLevels() takes the last cell of a row as the chips, and the left
// edge of the last column for the reward lines under them.
constexpr std::array<Column, 5> COLUMNS{{
    {"level", 8, 62, false},
    {"name", 70, 130, true},
    {"needExp", 210, 100, true},
    {"targetExp", 320, 70, true},
    {"chips", 410, 0, false},
}};
constexpr double REWARD_TOP = 8;
constexpr double REWARD_LINE_GAP = 2;
// The free height in a reward box: 8 above the chips, 2 before each of the two further lines and 6
// below the last. REWARD_ROW_EXTRA adds another 6, which keeps the box apart from the next row.
constexpr double REWARD_BOX_EXTRA = 18;
constexpr double REWARD_ROW_EXTRA = 24;
constexpr double PLAIN_ROW_EXTRA = 12;
constexpr double LEVEL_DIVIDER_INSET = 12;
constexpr double LEVEL_DIVIDER_ABOVE = 8;

Ref<Label> wrapped(const QString& text, const TextFormat& format, double width) {
    auto label = make<Label>(text, format);
    label->wrapAt(width);
    return label;
}

// The line is made at the top of its parent; the caller sets its height on the page once the row
// is measured.
Ref<Image> divider(double left, double width) {
    auto line = make<Image>(DIVIDER);
    line->setPosition(left, 0);
    line->setWidth(width);
    return line;
}

} // namespace

HelpPopUpRatingSystemPage::HelpPopUpRatingSystemPage(double width, double height) : _size(width, height) {
    setSize(_size);
}

void HelpPopUpRatingSystemPage::initialize() {
    const auto pages = Localization::getXml("SETTING.HELP_PAGE_RATING_SYSTEM").children("page");
    _tabBar = add<NewCommonTabBar>(Localization::getStringArray("SETTING.RATING_SYSTEM_PAGE_ITEM"),
                                   _size.width(), TAB_BAR_HEIGHT);
    _tabBar->addEventListener(TabBar::TAB_CHANGE, {this, &HelpPopUpRatingSystemPage::showSelectedTab});
    // A page that the text lacks is replaced by an empty Xml, so both entries of _lists are filled
    // in any case.
    addExperience(pages.empty() ? Xml() : pages[0]);
    addLevels(pages.size() < 2 ? Xml() : pages[1]);

    const double top = layoutScale(TAB_BAR_HEIGHT + UNIT);
    for (std::size_t index = 0; index < _shades.size(); ++index) {
        const auto shade = SHADE.addTo(*this, {0, 0, _size.width(), 0});
        shade->setTouchable(false);
        shade->setVisible(false);
        if (index == 0) {
            // Flipped, the shade extends upwards from its position, so it is moved down by its own
            // height to cover the strip that starts at the top of the list.
            shade->setScaleY(-1);
            shade->setY(top + shade->height());
        } else {
            shade->setY(_size.height() - shade->height());
        }
        _shades[index] = shade;
    }
    // The listener stays for later arrivals too; showing lists that are already visible changes
    // nothing.
    addedToStage.add({this, &HelpPopUpRatingSystemPage::onEnterStage});
    // This must follow the building of both lists, which showSelectedTab() dereferences, and of
    // the shades, which the list has to cover.
    setRightTabBarIndex(0);
}

void HelpPopUpRatingSystemPage::draw() {
    for (const auto& shade : _shades)
        shade->setVisible(true);
}

Ref<ScrollContainer> HelpPopUpRatingSystemPage::makeList(double gap) {
    auto list =
        make<ScrollContainer>(Layout{.gap = gap, .padding = {0, layoutScale(UNIT), 0, layoutScale(UNIT)}});
    list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    list->setScrollBars(ScrollBars::None);
    const double top = layoutScale(TAB_BAR_HEIGHT + UNIT);
    fitTo(*list, {0, top, _size.width(), _size.height() - top});
    // The list is returned hidden and without a parent: showSelectedTab() attaches it and
    // showLists() reveals it.
    list->setVisible(false);
    return list;
}

void HelpPopUpRatingSystemPage::addExperience(const Xml& page) {
    const auto list = _lists[0] = makeList(layoutScale(EXPERIENCE_ITEM_GAP));
    auto& items = list->content();
    const auto sections = page.children("section");
    const Xml earning = sections.empty() ? Xml() : sections[0];
    const Xml table = sections.size() < 2 ? Xml() : sections[1];
    const auto& styles = textStyles();
    const double width = _size.width();

    // Adds a text held to a single line of the page's width, for the headings and the closing tip;
    // the paragraphs wrap instead.
    const auto oneLine = [&](const QString& text, const TextFormat& format) {
        const auto label = items.add<Label>(text, format);
        label->setMaxLines(1);
        label->setWidth(width);
    };
    oneLine(earning.child("title").text(), styles.smallLightTextFormat);
    for (const Xml& paragraph : earning.child("body").children("content"))
        items.addChild(wrapped(paragraph.text(), styles.ratingSystemPageContentLightFmt,
                               width - layoutScale(PARAGRAPH_INSET)));

    const auto note = items.add<Sprite>();
    // Added before the tips so that it lies behind them; its size has to wait until both are
    // wrapped.
    const auto box = BOX.addTo(*note);
    const double noteWidth = width - layoutScale(NOTE_INSET);
    const double padding = layoutScale(NOTE_PADDING);
    const auto tip1 =
        wrapped(earning.child("tip1").text(), styles.ratingSystemPageContentLightFmt, noteWidth);
    const auto tip2 =
        wrapped(earning.child("tip2").text(), styles.ratingSystemPageContentLightFmt, noteWidth);
    note->addChild(tip1);
    note->addChild(tip2);
    tip1->setPosition(padding, padding);
    // The second tip hangs on the measured bottom of the first, so a longer translation pushes it
    // down and the box grows with it.
    tip2->setPosition(padding, tip1->bounds().bottom() + padding);
    fitTo(*box, {0, 0, width, tip1->height() + tip2->height() + layoutScale(NOTE_EXTRA)});

    oneLine(table.child("title").text(), styles.smallLightTextFormat);
    // Sized to the page, so that the list places it by the page's left edge and the texts keep their margins.
    const auto grid = items.add<Control>();
    const auto left = table.child("body1").children("item");
    const auto right = table.child("body2").children("item");
    // The two columns are separate lists in the text, paired by position. An entry without a
    // partner is left out: 6 names and 5 values give 5 rows.
    const std::size_t rows = std::min(left.size(), right.size());
    for (std::size_t row = 0; row < rows; ++row) {
        const auto& format =
            row == 0 ? styles.ratingSystemPageContentFmt : styles.ratingSystemPageContentLightFmt;
        // Rows have a fixed pitch, whatever their text. At a scale of 1, row 2 starts at 72 and
        // its divider ends at 36 * 3 - 6 = 102, 6 above row 3.
        const double top = layoutScale(TABLE_ROW * double(row));
        const auto name = grid->add<Label>(left[row].text(), format);
        name->setPosition(layoutScale(TABLE_SIDE), top);
        const auto value = grid->add<Label>(right[row].text(), format);
        // Right-aligned by the measured width, so the text must be set before this.
        value->setPosition(width - layoutScale(TABLE_SIDE) - value->width(), top);
        const auto line =
            divider(layoutScale(TABLE_DIVIDER_INSET), width - 2 * layoutScale(TABLE_DIVIDER_INSET));
        grid->addChild(line);
        line->setY(layoutScale(TABLE_ROW * double(row + 1) - TABLE_DIVIDER_ABOVE) - line->height());
    }
    grid->setSize({width, grid->localBounds().bottom()});
    oneLine(table.child("tip").text(), styles.ratingSystemPageContentFmt);
}

void HelpPopUpRatingSystemPage::addLevels(const Xml& page) {
    const auto list = _lists[1] = makeList(layoutScale(LEVEL_ITEM_GAP));
    // Sized to the page once its rows are drawn, as the table of experience is, whether or not a boxed row
    // reaches the page's left edge.
    const auto table = list->content().add<Control>();
    // The first child of the table, so that each reward box lies behind the cells, although it is
    // made after them, when its height is known.
    const auto boxes = table->add<Sprite>();
    const auto& styles = textStyles();
    const double width = _size.width();
    const auto rows = page.children("section");
    // A row pays a reward when its "other" text is not empty. The header never counts, and an
    // index past the end gives false, so the next row can be asked about without a check.
    const auto isRewardRow = [&rows](std::size_t row) {
        return row > 0 && row < rows.size() && !rows[row].child("other").text().isEmpty();
    };

    double top = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const bool isHeader = row == 0;
        const bool isReward = isRewardRow(row);
        std::vector<Ref<Label>> cells;
        for (const Column& column : COLUMNS) {
            const bool isChips = column.field == std::string_view("chips");
            const auto& format = isHeader              ? styles.ratingSystemPageContentFmt
                                 : isChips && isReward ? styles.ratingSystemPagerewardFmt
                                                       : styles.ratingSystemPageContentLightFmt;
            const double cellWidth =
                column.width > 0 ? layoutScale(column.width) : width - layoutScale(column.left);
            const auto cell = table->add<Label>(rows[row].child(column.field).text(), format);
            if (column.wraps)
                cell->wrapAt(cellWidth);
            cell->setPosition(layoutScale(column.left), top);
            cells.push_back(cell);
        }
        // Example at a scale of 1, with the row at 100 and three lines of 20: the chips go to 108,
        // the others to 130 and 152, the box spans 100 to 178, and the next row starts at 100 + 60
        // + 24 = 184.
        if (isReward) {
            const auto& chips = cells.back();
            chips->setY(top + layoutScale(REWARD_TOP));
            double bottom = chips->bounds().bottom();
            double texts = chips->height();
            for (const char* field : {"other", "other1"}) {
                const auto line =
                    table->add<Label>(rows[row].child(field).text(), styles.ratingSystemPagerewardFmt);
                line->wrapAt(width - layoutScale(COLUMNS.back().left));
                line->setPosition(chips->x(), bottom + layoutScale(REWARD_LINE_GAP));
                bottom = line->bounds().bottom();
                texts += line->height();
            }
            const QRectF box(0, top, width, texts + layoutScale(REWARD_BOX_EXTRA));
            BOX.addTo(*boxes, box);
            // All cells but the last are centred on the box, since the chips and the lines under
            // them already fill their column.
            for (std::size_t cell = 0; cell + 1 < cells.size(); ++cell)
                cells[cell]->setY(box.center().y() - cells[cell]->height() / 2);
            top += texts + layoutScale(REWARD_ROW_EXTRA);
            continue;
        }
        // Wrapped cells can take several lines, so the tallest cell sets the height of the row.
        double tallest = 0;
        for (const auto& cell : cells)
            tallest = std::max(tallest, cell->height());
        top += tallest + layoutScale(PLAIN_ROW_EXTRA);
        // A divider stands only between two plain rows: none under the header, after the last row
        // or next to a reward box, whose edge already parts the rows. It lies 4 below the tallest
        // cell, the 12 added less 8.
        if (!isHeader && row + 1 < rows.size() && !isRewardRow(row + 1)) {
            const auto line =
                divider(layoutScale(LEVEL_DIVIDER_INSET), width - 2 * layoutScale(LEVEL_DIVIDER_INSET));
            table->addChild(line);
            line->setY(top - layoutScale(LEVEL_DIVIDER_ABOVE));
        }
    }
    table->setSize({width, table->localBounds().bottom()});
}

void HelpPopUpRatingSystemPage::onEnterStage() {
    TaskExecutor::instance().callLater<>({this, &HelpPopUpRatingSystemPage::showLists}, SHOW_DELAY_FRAMES);
}

void HelpPopUpRatingSystemPage::showLists() {
    // Both lists are revealed, also the one that is not attached, as nothing does so later when
    // its tab is chosen.
    for (const auto& list : _lists)
        list->setVisible(true);
}

void HelpPopUpRatingSystemPage::setRightTabBarIndex(int index) {
    _tabBar->setTabSelectedIndex(index);
    // Called directly, so that the right list is attached even if the tab bar reports no change.
    showSelectedTab();
}

// The list that is shown lies above the shades.
void HelpPopUpRatingSystemPage::showSelectedTab() {
    const int selected = _tabBar->tabSelectedIndex();
    for (int tab = 0; tab < int(_lists.size()); ++tab) {
        if (tab != selected)
            _lists[tab]->removeFromParent();
        else if (!_lists[tab]->parent())
            addChild(_lists[tab]);
    }
}

} // namespace cardora
