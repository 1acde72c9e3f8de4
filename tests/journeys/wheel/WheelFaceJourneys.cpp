#include "features/wheel/face/Wheel.h"
#include "framework/Layout.h"
#include "platform/core/Angle.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "tests/journeys/activity/ActivityJourney.h"

#include <cmath>

namespace cardora {

namespace {

constexpr double LABEL_RADIUS = 220;

/// Twelve slots in order: a VIP card, a picture of the atlas, the phone that is downloaded, a prize on two
/// lines, and the big prize in slot 2.
QByteArray prizeTable(int slots) {
    QByteArray table = "<r>";
    for (int slot = 1; slot <= slots; ++slot) {
        const QByteArray picture = slot == 1   ? "store_pro_small_77"
                                   : slot == 2 ? "room-hot-icon"
                                   : slot == 3 ? "phone"
                                               : "store_pro_small_43";
        const QByteArray words = slot == 5 ? "Hai\ndòng" : "Giải " + QByteArray::number(slot);
        table += "<a><b>" + words + "</b><c>" + picture + "</c><d>" + QByteArray::number(slot) + "</d><e>" +
                 (slot == 2 ? "1" : "0") + "</e></a>";
    }
    return table + "</r>";
}

class WheelFace : public ActivityJourney {
protected:
    /// Both faces from the same table, on the stage.
    std::pair<Ref<Wheel>, Ref<Wheel>> facesOf(int slots) {
        const QString address =
            server.site().file(QString("wheel/face-%1.xml").arg(slots), prizeTable(slots));
        server.nextLogin("WHEEL_ROOT", address);
        server.nextLogin("SPRING_ROOT", address);
        logIn();
        const auto lucky = stage().add<Wheel>();
        const auto redPack = stage().add<Wheel>(Wheel::WHEEL_TYPE_OF_NEW_YEAR);
        advance(2s);
        return {lucky, redPack};
    }
};

} // namespace

TEST_F(WheelFace, EachSlotTakesItsPlaceItsPictureAndTheRewardIdOfItsWheel) {
    const auto [lucky, redPack] = facesOf(Wheel::SLOTS);
    ASSERT_TRUE(lucky->hasPrizeTable() && redPack->hasPrizeTable());
    EXPECT_EQ(lucky->rewardFlagVec, std::vector<int>{9}) << "slot 2 holds the lucky wheel's reward 9";
    EXPECT_EQ(redPack->rewardFlagVec, std::vector<int>{2});

    // A VIP card is drawn smaller on both wheels; another picture of the atlas by the wheel's own scale.
    EXPECT_DOUBLE_EQ(lucky->rewardVec[0]->scaleX(), 0.7);
    EXPECT_DOUBLE_EQ(redPack->rewardVec[0]->scaleX(), 0.7);
    EXPECT_DOUBLE_EQ(lucky->rewardVec[1]->scaleX(), 0.85);
    EXPECT_DOUBLE_EQ(redPack->rewardVec[1]->scaleX(), 0.9);

    // A picture that the atlas lacks arrives in its container, turned about its middle.
    const auto container = std::dynamic_pointer_cast<Sprite>(lucky->rewardVec[2]);
    ASSERT_TRUE(container && !std::dynamic_pointer_cast<Image>(lucky->rewardVec[2]));
    EXPECT_EQ(lucky->loadImageUrl[2], "phone");
    ASSERT_EQ(container->numChildren(), 1);
    const auto phone = container->childAt(0);
    EXPECT_EQ(phone->pivot(), phone->localBounds().center());

    EXPECT_EQ(lucky->rewardTextVec[4]->text(), "Hai\ndòng");
    EXPECT_EQ(lucky->prizeText(4), "Haidòng") << "quoted without its break";

    const double radius = std::floor(layoutScale(LABEL_RADIUS));
    for (const auto& [slot, degrees] : std::vector<std::pair<int, double>>{{0, 15}, {11, 345}}) {
        const Label& label = *lucky->rewardTextVec[size_t(slot)];
        EXPECT_NEAR(label.rotation(), radians(degrees) - (degrees > 180 ? 2 * std::numbers::pi : 0), 1e-9);
        EXPECT_NEAR(label.x(), std::sin(radians(degrees)) * radius, 1e-6) << slot;
        EXPECT_NEAR(label.y(), -std::cos(radians(degrees)) * radius, 1e-6) << slot;
    }
}

TEST_F(WheelFace, ATableThatBreaksItsPromiseOfTwelveSlotsLeavesTheSectorsAlone) {
    const auto [lucky, redPack] = facesOf(Wheel::SLOTS - 1);
    for (const auto& face : {lucky, redPack}) {
        EXPECT_FALSE(face->hasPrizeTable());
        EXPECT_TRUE(face->rewardVec.empty() && face->rewardTextVec.empty() && face->rewardFlagVec.empty());
    }
}

} // namespace cardora
