#include "features/wheel/face/Wheel.h"

#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "framework/service/IRemoteCacheService.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Angle.h"
#include "platform/core/Xml.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

constexpr QLatin1StringView ATLAS{"main-texture"};
constexpr int BIG_PRIZE_DELAY_FRAMES = 100;
constexpr QLatin1StringView PICTURE_FOLDER{"images/mobileWheel/"};
constexpr double LABEL_RADIUS = 220;
constexpr double PICTURE_RADIUS = 172;
constexpr double LABEL_WIDTH = 108;
/// The least room between a prize's words and its picture, and the smallest size that the words shrink to
/// for it, in design pixels.
constexpr double PRIZE_GAP = 3;
constexpr double SMALLEST_LABEL_SIZE = 14;
/// A pixel at least this opaque is part of what a picture shows.
constexpr int PAINTED_ALPHA = 40;
constexpr int SECTOR_PAIRS = 6;
constexpr double LIGHT_SECTOR = 15;
constexpr double DARK_SECTOR = 45;
constexpr double SECTOR_STEP = 60;
constexpr double VIP_CARD_SCALE = 0.7;
constexpr double LUCKY_PICTURE_SCALE = 0.85;
constexpr double NEW_YEAR_PICTURE_SCALE = 0.9;

/// Where a slot's item stands at this distance from the centre, in whole screen pixels.
QPointF around(double degrees, double radius) {
    const double distance = std::floor(layoutScale(radius));
    return {std::sin(radians(degrees)) * distance, -std::cos(radians(degrees)) * distance};
}

QString withoutBreaks(QString text) {
    return text.remove('\n').remove('\r');
}

/// Where a picture's painted part begins below its top edge, in its own measures: the store's pictures keep a
/// clear margin round what they show.
double paintedTop(const Image& image) {
    const QImage pixels = image.texture()->pixels();
    for (int row = 0; row < pixels.height(); ++row) {
        for (int column = 0; column < pixels.width(); ++column) {
            if (qAlpha(pixels.pixel(column, row)) > PAINTED_ALPHA)
                return image.localBounds().height() * row / pixels.height();
        }
    }
    return image.localBounds().height();
}

/// How far the painted part reaches above the picture's pivot, in its parent's measures.
double reachAbovePivot(const Image& image) {
    return (image.pivot().y() - paintedTop(image)) * image.scaleY();
}

/// How far a slot's picture reaches out from the centre; pictures are turned to face outwards, and a
/// downloaded one reaches no further than its point until it arrives.
double outerReach(const DisplayObject& picture) {
    const double distance = std::hypot(picture.x(), picture.y());
    if (const auto* image = dynamic_cast<const Image*>(&picture))
        return distance + reachAbovePivot(*image);
    const auto* container = dynamic_cast<const Sprite*>(&picture);
    if (container == nullptr || container->numChildren() == 0)
        return distance;
    const auto arrived = std::dynamic_pointer_cast<Image>(container->childAt(0));
    return arrived ? distance + (reachAbovePivot(*arrived) - arrived->y()) * container->scaleY() : distance;
}

/// The words keep the style's size where they clear the picture, and shrink step by step until they do.
void fitBetween(Label& label, const DisplayObject& picture) {
    const double room =
        2 * (std::floor(layoutScale(LABEL_RADIUS)) - outerReach(picture) - layoutScale(PRIZE_GAP));
    const double step = layoutScale(1);
    TextFormat format = textStyles().activityWheelRewardTitleFmt;
    label.setFormat(format);
    label.validate();
    while (label.actualHeight() > room && format.size - step >= layoutScale(SMALLEST_LABEL_SIZE)) {
        format = format.withSize(format.size - step);
        label.setFormat(format);
        label.validate();
    }
}

} // namespace

Wheel::Wheel(QLatin1StringView type) : _isNewYear(type == WHEEL_TYPE_OF_NEW_YEAR) {
    _background = add<Sprite>();
    _background->setTouchable(false);
    addSectors();
    const char* field = _isNewYear ? "SPRING_ROOT" : "WHEEL_ROOT";
    // Without a table the face shows its sectors alone, and so it does when the table never comes.
    if (const Value address = userField(field); address.exists())
        remoteCacheService().cacheXML(address.toString(), {this, &Wheel::onTable}, {this, [] {}});
}

void Wheel::addSectors() {
    for (int pair = 0; pair < SECTOR_PAIRS; ++pair) {
        for (const auto& [name, start] : {std::pair{"act-wheel-turn-light", LIGHT_SECTOR},
                                          std::pair{"act-wheel-turn-dark", DARK_SECTOR}}) {
            const auto sector = _background->add<Image>(name);
            sector->setPivot({sector->width() / 2, sector->height()});
            sector->setRotation(radians(start + SECTOR_STEP * pair));
        }
    }
}

const std::array<int, Wheel::SLOTS>& Wheel::mapping() const {
    return _isNewYear ? newWheelRewardMapping : rewardOrderMapping;
}

std::optional<int> Wheel::slotOf(int rewardId) const {
    const auto found = std::ranges::find(mapping(), rewardId);
    if (found == mapping().end())
        return std::nullopt;
    return int(found - mapping().begin());
}

QString Wheel::prizeText(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= std::ssize(rewardTextVec))
        return {};
    return withoutBreaks(rewardTextVec[slotIndex]->text());
}

QString Wheel::pictureUrl(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= loadImageUrl.size())
        return {};
    return userField("CNDURL").toString() + PICTURE_FOLDER + loadImageUrl[slotIndex] + ".png";
}

void Wheel::onTable(const Xml& table) {
    std::vector<Xml> slots = table.children("a");
    // A table that breaks its promise of twelve slots in order would name the wrong prizes: keep the sectors.
    if (std::ssize(slots) != SLOTS)
        return;
    for (int position = 1; position <= SLOTS; ++position) {
        if (slots[position - 1].child("d").text().trimmed() != QString::number(position))
            return;
    }
    wheelXmlList = std::move(slots);
    for (int slot = 1; slot <= SLOTS; ++slot)
        addSlot(wheelXmlList[slot - 1], slot);
    _labelsToFit = true;
    invalidate();
}

void Wheel::announceBigPrize(int rewardId) {
    if (std::ranges::find(rewardFlagVec, rewardId) == rewardFlagVec.end())
        return;
    taskExecutor().callLater<int>({this,
                                   [](int reward) {
                                       context().dispatchEventWith(
                                           UIEventNames::WHEEL_REWARD_MESSAGE_INPUT_POPUP, reward);
                                   }},
                                  BIG_PRIZE_DELAY_FRAMES, rewardId);
}

void Wheel::addSlot(const Xml& element, int slot) {
    const double angle = slotAngle(slot - 1);
    const auto label = add<Label>(element.child("b").text(), textStyles().activityWheelRewardTitleFmt);
    label->wrapAt(layoutScale(LABEL_WIDTH));
    label->setPosition(around(angle, LABEL_RADIUS));
    label->setRotation(radians(angle));
    label->setTouchable(false);
    rewardTextVec.push_back(label);

    if (element.child("e").text().trimmed() == u"1")
        rewardFlagVec.push_back(mapping()[slot - 1]);

    const QString name = element.child("c").text().trimmed();
    loadImageUrl.push_back(name);
    const Ref<DisplayObject> picture = addPicture(name, slot - 1);
    picture->setPosition(around(angle, PICTURE_RADIUS));
    picture->setRotation(radians(angle));
    rewardVec.push_back(picture);
}

Ref<DisplayObject> Wheel::addPicture(const QString& name, int slotIndex) {
    if (const auto texture = assets().findTexture(name, ATLAS)) {
        const auto image = _background->add<Image>(texture);
        image->centerPivot();
        image->setScale(name.contains(u"store_pro_small_") ? VIP_CARD_SCALE
                        : _isNewYear                       ? NEW_YEAR_PICTURE_SCALE
                                                           : LUCKY_PICTURE_SCALE);
        return image;
    }
    const auto container = _background->add<Sprite>();
    container->addEventListener(IRemoteCacheService::COMPLETE,
                                {this, [this, held = WeakRef<Sprite>(container)] {
                                     if (const auto arrived = held.lock())
                                         onPictureArrived(arrived);
                                 }});
    remoteCacheService().cacheImage(pictureUrl(slotIndex), container);
    return container;
}

void Wheel::onPictureArrived(const Ref<Sprite>& container) {
    container->removeEventListeners(IRemoteCacheService::COMPLETE);
    if (container->numChildren() > 0)
        container->childAt(0)->centerPivot();
    _labelsToFit = true;
    invalidate();
}

void Wheel::draw() {
    // Each label stays centred on its point, whatever its wrapped height, and clear of its slot's picture,
    // which is read only when the pictures change.
    for (std::size_t slot = 0; slot < rewardTextVec.size(); ++slot) {
        Label& label = *rewardTextVec[slot];
        if (_labelsToFit && slot < rewardVec.size())
            fitBetween(label, *rewardVec[slot]);
        label.validate();
        label.setPivot({label.actualWidth() / 2, label.actualHeight() / 2});
    }
    _labelsToFit = false;
}

} // namespace cardora
