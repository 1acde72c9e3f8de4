#pragma once

#include "platform/core/Xml.h"
#include "platform/widgets/Control.h"

#include <QStringList>

#include <array>

namespace cardora {

class Label;

/// The turning disc of both prize wheels: twelve slots of 30 degrees, each with the text and picture of the
/// prize table that the server publishes. Its owner turns it about its origin, the disc's centre, and reads
/// the slot vectors to find a won prize.
class Wheel : public Control {
public:
    static constexpr QLatin1StringView WHEEL_TYPE_OF_NORMAL{"WHEEL_TYPE_OF_NORMAL"};
    static constexpr QLatin1StringView WHEEL_TYPE_OF_NEW_YEAR{"WHEEL_TYPE_OF_NEW_YEAR"};
    static constexpr int SLOTS = 12;
    static constexpr double SLOT_DEGREES = 360.0 / SLOTS;

    /// The reward id of each slot index, on the lucky wheel and on the red-pack wheel.
    static constexpr std::array<int, SLOTS> rewardOrderMapping{1, 9, 4, 8, 11, 3, 2, 6, 10, 7, 5, 12};
    static constexpr std::array<int, SLOTS> newWheelRewardMapping{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

    explicit Wheel(QLatin1StringView type = WHEEL_TYPE_OF_NORMAL);

    /// Slot by slot, once the table is in: the labels, the pictures (an atlas picture, or a container that
    /// receives the downloaded one), and the bare picture names.
    std::vector<Ref<Label>> rewardTextVec;
    std::vector<Ref<DisplayObject>> rewardVec;
    QStringList loadImageUrl;
    /// The reward ids of the big prizes, in table order.
    std::vector<int> rewardFlagVec;
    std::vector<Xml> wheelXmlList;

    /// Whether the table kept its promise of twelve slots in order; only then do the vectors name slots.
    [[nodiscard]] bool hasPrizeTable() const { return std::ssize(rewardTextVec) == SLOTS; }
    [[nodiscard]] const std::array<int, SLOTS>& mapping() const;
    /// The first slot index whose reward id this is, or nothing.
    [[nodiscard]] std::optional<int> slotOf(int rewardId) const;
    /// The slot's prize text as quoted in tips and rows: without its line breaks.
    [[nodiscard]] QString prizeText(int slotIndex) const;
    /// The address that the slot's downloaded picture comes from.
    [[nodiscard]] QString pictureUrl(int slotIndex) const;
    /// A while after a big prize is won, asks for the winner's contact details; any other reward asks
    /// nothing.
    void announceBigPrize(int rewardId);
    /// The layer that holds the sectors and the slot pictures.
    [[nodiscard]] const Ref<Sprite>& background() const { return _background; }

    /// The centre line of slot index k, clockwise from straight up.
    [[nodiscard]] static double slotAngle(int slotIndex) {
        return SLOT_DEGREES * slotIndex + SLOT_DEGREES / 2;
    }

protected:
    void draw() override;

private:
    void addSectors();
    void onTable(const Xml& table);
    void addSlot(const Xml& element, int slot);
    Ref<DisplayObject> addPicture(const QString& name, int slotIndex);
    void onPictureArrived(const Ref<Sprite>& container);

    bool _isNewYear;
    Ref<Sprite> _background;
    /// Whether a picture came since the labels were last sized to clear their pictures.
    bool _labelsToFit = false;
};

} // namespace cardora
