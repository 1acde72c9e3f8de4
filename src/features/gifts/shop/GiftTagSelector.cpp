/*
 * Lays out a column of tags under a title and slides a marker to the chosen one. Each row's button
 * passes its value to setSelectedValue(), which moves the marker and then lets select() store the
 * value and emit `changed`. With animation, that happens only once the marker arrives, so until
 * then getSelectedValue() still gives the former tag. Rows are found by value, so values must be
 * unique for each row to be selectable.
 */
#include "features/gifts/shop/GiftTagSelector.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin PANEL{"common-pop-up-background-up-dark", {6, 6, 4, 4}};
constexpr SlicedSkin ROW{"page-pop-up-tab-bg", 3, 2};
constexpr SlicedSkin PRESSED{"page-pop-up-tab-down", 3, 2};
constexpr double TITLE_BAND = 48;
constexpr double ROW_HEIGHT = 72;
constexpr double DECORATION_GAP = 4;
constexpr double MARKER_OVERHANG = 16;
constexpr double MARKER_LEFT = -4;
constexpr auto SLIDE = 0.1s;

} // namespace

GiftTagSelector::GiftTagSelector(std::vector<Entry> entries, QSizeF size)
    : _entries(std::move(entries)), _size(size) {
    setSize(size);
}

void GiftTagSelector::initialize() {
    const double width = _size.width();
    const double room = _size.height() - layoutScale(TITLE_BAND);
    // Rows shrink to fit but never grow beyond 72: five entries in a room of 300 get 60 each, two
    // get 72. The check for no entries avoids a division by zero.
    _rowHeight = _entries.empty() ? layoutScale(ROW_HEIGHT)
                                  : std::min(layoutScale(ROW_HEIGHT), room / double(_entries.size()));
    const auto layer = add<Sprite>();
    layer->setTouchable(false);
    PANEL.addTo(*layer, {0, 0, width, _size.height() + 2});
    for (int index = 0; index < int(_entries.size()); ++index)
        ROW.addTo(*layer, {0, rowTop(index), width, _rowHeight});

    _title = add<Sprite>();
    _title->setTouchable(false);
    const auto left = _title->add<Image>("page-pop-up-tab-group-decoration");
    const auto label = _title->add<Label>(Localization::getText("GIFT.GIFT_CATEGORY"),
                                          textStyles().pagePopUpTabGroupTitleTF);
    const auto right = _title->add<Image>("page-pop-up-tab-group-decoration");
    label->setPosition(left->width() + layoutScale(DECORATION_GAP), 0);
    left->setY((label->height() - left->height()) / 2);
    right->setPosition(label->x() + label->width() + layoutScale(DECORATION_GAP), left->y());

    // Added after the row backgrounds and before the buttons, the marker lies between them, and
    // the labels stay readable above it.
    _marker = Skins::vernierIconTexture.addTo(
        *this, {layoutScale(MARKER_LEFT), rowTop(0), width + layoutScale(MARKER_OVERHANG), _rowHeight});
    _marker->setTouchable(false);
    for (int index = 0; index < int(_entries.size()); ++index) {
        const auto button = add<Button>(Skin{}, PRESSED);
        button->setLabel(_entries[index].label, textStyles().giftTagLabelFmt);
        fitTo(*button, {0, rowTop(index), width, _rowHeight});
        // The value is copied into the handler, which runs long after this loop has ended.
        button->triggered.add(
            {this, [this, value = _entries[index].value] { setSelectedValue(value, true); }});
    }
    // A value chosen before the marker existed takes effect here, without a slide.
    if (const int chosen = indexOf(getSelectedValue()); chosen >= 0)
        _marker->setY(rowTop(chosen));
}

void GiftTagSelector::draw() {
    placeIn(*_title, {0, 0, _size.width(), layoutScale(TITLE_BAND)});
}

QString GiftTagSelector::getSelectedValue() {
    // An unset or unknown value falls back to the first entry and is stored, without emitting
    // `changed`.
    if (!_entries.empty() && indexOf(_selectedValue) < 0)
        _selectedValue = _entries.front().value;
    return _selectedValue;
}

void GiftTagSelector::setSelectedValue(const QString& value, bool animation) {
    const int index = indexOf(value);
    // Unknown values and the current one are ignored, so pressing the chosen row again does not
    // announce a change.
    if (index < 0 || value == getSelectedValue())
        return;
    // Without a marker there is nothing to slide, so the value is stored and announced at once.
    if (!_marker || !animation) {
        if (_marker) {
            killTweensOf(_marker.get());
            _marker->setY(rowTop(index));
        }
        return select(value);
    }
    // A slide under way is stopped first, so that two tweens do not pull the marker to different
    // rows.
    killTweensOf(_marker.get());
    tween(_marker, SLIDE).moveTo({_marker->x(), rowTop(index)}).ease(Ease::Linear).then({this, [this, value] {
                                                                                             select(value);
                                                                                         }});
}

void GiftTagSelector::select(const QString& value) {
    _selectedValue = value;
    changed.emit(value);
}

int GiftTagSelector::indexOf(const QString& value) const {
    for (int index = 0; index < int(_entries.size()); ++index) {
        if (_entries[index].value == value)
            return index;
    }
    return -1;
}

double GiftTagSelector::rowTop(int index) const {
    return layoutScale(TITLE_BAND) + index * _rowHeight;
}

} // namespace cardora
