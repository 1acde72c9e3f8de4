#include "devserver/http/Site.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTransform>

namespace cardora::devserver {

namespace {

constexpr int ICON_SIZE = 100;

/// The lucky wheel's spins that each account has left today.
struct WheelSpins {
    int times = 1;
};

struct Activity {
    int id;
    QString title;
    QString summary;
    QString rules;
    QColor ground;
    /// About the icon's centre.
    QPolygonF emblem;
};

QPolygonF star() {
    QPolygonF outline;
    for (int corner = 0; corner < 10; ++corner)
        outline << QTransform().rotate(36 * corner).map(QPointF(0, corner % 2 ? -14 : -32));
    return outline;
}

std::vector<Activity> activities() {
    const QPolygonF crown{{{-24, 21}, {-30, -17}, {-13, -2}, {0, -27}, {13, -2}, {30, -17}, {24, 21}}};
    const QPolygonF bolt{{{9, -33}, {-20, 6}, {-3, 6}, {-9, 33}, {20, -7}, {3, -7}}};
    return {
        {1, "Tuần lễ vàng", "Thắng 10 ván, nhận 5M chip", "Thắng 10 ván ở bất kỳ bàn nào để nhận 5M chip.",
         QColor(0xD0232B), star()},
        {2, "Vua bài", "Đua top Vua bài tuần này", "30 người thắng nhiều chip nhất tuần sẽ được thưởng.",
         QColor(0x7A3FD0), crown},
        {3, "Giờ vàng", "20h: nhân đôi kinh nghiệm", "Mỗi ván từ 20h đến 22h được gấp đôi kinh nghiệm.",
         QColor(0x1F8F55), bolt},
    };
}

/// A golden emblem on a medal.
QByteArray icon(const Activity& activity) {
    QLinearGradient gold(0, -40, 0, 40);
    gold.setStops({{0, QColor(0xFFF0B0)}, {1, QColor(0xE09A1B)}});
    QRadialGradient ground(0, -20, 70);
    ground.setStops({{0, activity.ground.lighter(125)}, {1, activity.ground.darker(190)}});

    QImage image(ICON_SIZE, ICON_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(ICON_SIZE / 2, ICON_SIZE / 2);
    painter.setPen(QPen(gold, 5));
    painter.setBrush(ground);
    painter.drawEllipse(QPointF(), 46, 46);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPolygon(activity.emblem);
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

std::optional<QByteArray> iconFile(const QString& name) {
    for (const Activity& activity : activities()) {
        if (name == QString::number(activity.id) + ".png")
            return icon(activity);
    }
    return std::nullopt;
}

} // namespace

void addActivities(Site& site) {
    site.folder("images/activities/", iconFile);
    Value list = Value::array();
    for (const Activity& activity : activities()) {
        list.append(Value::object({
            {"actid", activity.id},
            {"title", activity.title},
            {"desc", activity.summary},
            {"cont", activity.rules},
            {"img4", site.address(QString("images/activities/%1.png").arg(activity.id))},
        }));
    }
    site.constant("act/list", list);
    site.operation("dazhuanpan/GetCanPlayTimes", [](const Call& call) {
        return Value::object({{"times", call.account.state.get<WheelSpins>().times}});
    });
}

} // namespace cardora::devserver
