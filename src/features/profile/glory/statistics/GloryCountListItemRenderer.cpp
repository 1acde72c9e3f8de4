/*
 * Draws one statistics group as a title over a box with three columns of labels. The labels are
 * kept between draws and made anew only for another group or another number of lines, while texts
 * and positions are set on each draw. The height worked out at the end is reported as the row's
 * measured size, which the list needs because groups differ in length.
 */
#include "features/profile/glory/statistics/GloryCountListItemRenderer.h"

#include "features/profile/glory/statistics/StatisticsGroup.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBase.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double LINE_GAP = 10;
constexpr double FIRST_LINE_GAP = 20;
constexpr double BOX_GAP = 10;
// Counted from the title's bottom edge together with the box height. As the box itself starts
// BOX_GAP lower, 10 of these 20 units remain free beneath it.
constexpr double BELOW_BOX = 20;
constexpr double SIDE_MARGIN = 20;
constexpr SlicedSkin BOX{"glory_count_page_toptablebar_background", {12, 12, 4, 4}};

Ref<Label> addCell(Sprite& row, const TextFormat& format) {
    const auto cell = row.add<Label>(QString(), format);
    cell->setTouchable(false);
    return cell;
}

} // namespace

void GloryCountListItemRenderer::initialize() {
    // Added before the labels, so that the box lies behind them.
    _background = BOX.addTo(*this);
    _background->setTouchable(false);
    _listTitle = addCell(*this, textStyles().gloryCountPageGroupListTitleFmt);
}

// Replaces the labels of the three columns, which stay equally long because draw() uses one index
// for all of them.
void GloryCountListItemRenderer::makeLines(const StatisticsGroup& group) {
    for (auto* column : {&_countNameVct, &_countNumVct, &_countPercentageVct}) {
        // The old labels must be disposed of before the vectors let go of them, or they would stay
        // on the row.
        for (const auto& label : *column)
            label->dispose();
        column->clear();
    }
    const TextFormat& format = textStyles().gloryCountPageGroupListItemFmt;
    for (std::size_t i = 0; i < group.children.size(); ++i) {
        _countNameVct.push_back(addCell(*this, format));
        _countNumVct.push_back(addCell(*this, format));
        _countPercentageVct.push_back(addCell(*this, format));
    }
    // Kept only to compare addresses in draw(); it is not read through and does not keep the group
    // alive.
    _shownGroup = &group;
}

void GloryCountListItemRenderer::draw() {
    if (!data())
        return;
    const StatisticsGroup& group = *data();
    if (_shownGroup != &group || _countNameVct.size() != group.children.size())
        makeLines(group);
    // An explicit width wins, then the width of the owning list, then the row's own.
    const double width = explicitWidth().value_or(owner() ? owner()->actualWidth() : actualWidth());
    const double margin = layoutScale(SIDE_MARGIN);
    _listTitle->setText(group.header);
    _listTitle->setPosition(margin, 0);

    // The first line starts 20 below the title and the box 10 below it, which leaves one LINE_GAP
    // inside the box above the first line.
    double top = _listTitle->height() + layoutScale(FIRST_LINE_GAP);
    const QString unit = Localization::getText("COMMON.NUMBER");
    for (std::size_t i = 0; i < group.children.size(); ++i) {
        const StatisticsVO& line = *group.children[i];
        _countNameVct[i]->setText(line.title);
        _countNameVct[i]->setPosition(margin, top);
        _countNumVct[i]->setText(line.times + unit);
        // The text has to be set first, since centring here and right alignment below both use the
        // label's new width.
        _countNumVct[i]->setPosition(layoutCenter(0, width, _countNumVct[i]->width()), top);
        _countPercentageVct[i]->setText(line.progress + '%');
        _countPercentageVct[i]->setPosition(width - margin - _countPercentageVct[i]->width(), top);
        top += _countNameVct[i]->height() + layoutScale(LINE_GAP);
    }
    const double lineHeight = _countNameVct.empty() ? 0 : _countNameVct.front()->height();
    const double lines = double(group.children.size());
    // One gap more than there are lines, for the space above the first and below the last. At a
    // layout scale of 1, five lines of height 30 give 5 * 30 + 10 * 6 = 210.
    const double boxHeight = lineHeight * lines + layoutScale(LINE_GAP) * (lines + 1);
    fitTo(*_background, QRectF(0, _listTitle->height() + layoutScale(BOX_GAP), width, boxHeight));
    setMeasuredSize({width, boxHeight + _listTitle->height() + layoutScale(BELOW_BOX)});
}

} // namespace cardora
