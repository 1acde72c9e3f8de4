/*
 * Turns a class name into one of the four tier items and files it under that name, so that a later
 * call can find it and show the mark on it. An item has to be made first: a mark reaches only
 * names already in the map. The glint is bound to the marked item, so it is built anew when the
 * mark moves.
 */
#include "features/tournaments/sng/items/ItemFactory.h"

#include "features/tournaments/sng/items/HighItem.h"
#include "features/tournaments/sng/items/IntermediateItem.h"
#include "features/tournaments/sng/items/MastersItem.h"
#include "features/tournaments/sng/items/PrimaryItem.h"
#include "framework/Layout.h"
#include "ui/effects/VXAnimation.h"

#include <stdexcept>

namespace cardora {

namespace {

constexpr auto GLINT = "eff_0018";
constexpr auto GLINT_LINKAGE = "Main";
constexpr QPointF GLINT_OFFSET{5, 2};

Ref<ItemBase> makeItem(const QString& className) {
    if (className == u"PrimaryItem")
        return make<PrimaryItem>();
    if (className == u"IntermediateItem")
        return make<IntermediateItem>();
    if (className == u"HighItem")
        return make<HighItem>();
    if (className == u"MastersItem")
        return make<MastersItem>();
    throw std::invalid_argument("no tier item is called " + className.toStdString());
}

} // namespace

Ref<ItemBase> ItemFactory::ProductItem(const QString& className) {
    auto item = makeItem(className);
    // An unknown name has thrown by now, so the map gains no entry for it.
    item->validate();
    _items[className] = item;
    return item;
}

void ItemFactory::setMark(const QString& className) {
    for (const auto& [name, item] : _items)
        item->hideMark();
    // find rather than [], which would add a null item for the loops here to trip over.
    const auto marked = _items.find(className);
    if (marked == _items.end())
        return;
    marked->second->showMark();

    // The glint follows the mark.
    if (_glint)
        _glint->removeMC();
    _glint = make<VXAnimation>(GLINT, GLINT, marked->second.get(), layoutScale(GLINT_OFFSET),
                               EffectType::Timeline);
    _glint->showMovieClip();
    _glint->setLinkage(GLINT_LINKAGE);
    _glint->play();
}

void ItemFactory::clearMark() {
    for (const auto& [name, item] : _items)
        item->hideMark();
    // The field is already empty when removeMC runs.
    if (_glint)
        std::exchange(_glint, nullptr)->removeMC();
}

void ItemFactory::disposeItems() {
    // _glint is kept, so setMark or clearMark can still remove it.
    if (_glint)
        _glint->stopMC();
}

} // namespace cardora
