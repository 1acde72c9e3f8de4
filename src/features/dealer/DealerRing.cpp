/*
 * Keeps the dealers in two queues that form one circle: up to four on display, the rest waiting.
 * moveX shifts those on display and, when one passes a bound, sends it to the waiting queue and
 * takes the next from that queue's other end. Waiting dealers are not children of the ring, and
 * centered, distanceToCenter and highlight leave them out.
 */
#include "features/dealer/DealerRing.h"

#include "features/dealer/DealerItem.h"
#include "framework/Layout.h"

namespace cardora {

namespace {

constexpr int VISIBLE_SLOTS = 3;
constexpr int DISPLAYED_SLOTS = 4;
constexpr double NAME_PLATE_Y = 160;

using Row = std::deque<Ref<DealerItem>>;

void moveFrontToBack(Row& from, Row& to) {
    to.push_back(from.front());
    from.pop_front();
}

void moveBackToFront(Row& from, Row& to) {
    to.push_front(from.back());
    from.pop_back();
}

} // namespace

DealerRing::DealerRing(QSizeF size) : _gridWidth(size.width() / VISIBLE_SLOTS) {
    setClipRect(QRectF({}, size));
    setHitArea(clipRect());
}

double DealerRing::centerX() const {
    return _gridWidth * VISIBLE_SLOTS / 2;
}

double DealerRing::layoutWidth() const {
    return _gridWidth * DISPLAYED_SLOTS;
}

double DealerRing::leftBound() const {
    return centerX() - layoutWidth() / 2;
}

bool DealerRing::spans(double x) const {
    return std::abs(x - centerX()) <= layoutWidth() / 2;
}

void DealerRing::addDealer(const Ref<DealerItem>& dealer) {
    // In a window 300 wide a slot is 100 and the bounds are -50 and 350, so the first four stand
    // at -50, 50, 150 and 250, the third in the middle. Later ones get a new x when they enter.
    dealer->setPosition(leftBound() + _gridWidth * double(_displayed.size()), layoutScale(NAME_PLATE_Y));
    if (_displayed.size() == DISPLAYED_SLOTS)
        return _overrangingDealers.push_back(dealer);
    _displayed.push_back(dealer);
    addChild(dealer);
}

int DealerRing::dealerNum() const {
    return int(_displayed.size() + _overrangingDealers.size());
}

void DealerRing::moveX(double distance) {
    if (_displayed.empty())
        return;
    for (const auto& dealer : _displayed)
        dealer->setX(dealer->x() + distance);

    // If a move puts the front dealer at -60, past a bound of -50, the one that enters stands at
    // -60 + 400 = 340. The leaver joins the queue before the next is taken, so an empty queue
    // hands the same dealer back. The loop covers moves of several slots.
    while (distance < 0 && _displayed.front()->x() < leftBound()) {
        const auto leaving = _displayed.front();
        moveFrontToBack(_displayed, _overrangingDealers);
        moveFrontToBack(_overrangingDealers, _displayed);
        replace(leaving, _displayed.back(), leaving->x() + layoutWidth());
    }
    while (distance > 0 && _displayed.back()->x() > leftBound() + layoutWidth()) {
        const auto leaving = _displayed.back();
        moveBackToFront(_displayed, _overrangingDealers);
        moveBackToFront(_overrangingDealers, _displayed);
        replace(leaving, _displayed.front(), leaving->x() - layoutWidth());
    }
}

void DealerRing::replace(const Ref<DealerItem>& leaving, const Ref<DealerItem>& entering, double x) {
    // Removed first, because leaving and entering may be the same dealer.
    removeChild(leaving);
    entering->setSelected(false);
    entering->setX(x);
    addChild(entering);
}

Ref<DealerItem> DealerRing::centered() const {
    const auto offset = [this](const Ref<DealerItem>& dealer) { return std::abs(dealer->x() - centerX()); };
    return _displayed.empty() ? nullptr : std::ranges::min(_displayed, {}, offset);
}

double DealerRing::distanceToCenter() const {
    const auto dealer = centered();
    return dealer ? centerX() - dealer->x() : 0;
}

void DealerRing::highlight(const Ref<DealerItem>& dealer, std::optional<Duration> time) {
    for (const auto& each : _displayed)
        each->setSelected(each == dealer, time);
}

} // namespace cardora
