#pragma once

#include <QString>

#include <optional>

namespace cardora {

class Value;
class Xml;

/// One gift: an entry of the shop's catalogue, or a gift that the player owns.
struct GiftVO {
    /// How an owned gift was come by: the only kind the client tells apart is an achievement's.
    static constexpr char ACHIEVEMENT_TYPE[] = "4";
    /// The lists of the owned-gifts reply.
    static constexpr char CURRENT[] = "0";
    static constexpr char ACHIEVEMENT[] = "1";
    static constexpr char OVERDUE[] = "2";
    /// The currencies of the catalogue.
    static constexpr char CHIPS[] = "1";
    static constexpr char MAKER_CURRENCY[] = "2";

    /// From an element "a" of the catalogue.
    [[nodiscard]] static GiftVO fromCatalogue(const Xml& element);
    /// From an item of one list of the owned-gifts reply.
    [[nodiscard]] static GiftVO owned(const Value& item, const QString& list);

    /// Where an owned gift came from: an achievement, a present, the player's own purchase, or that it is
    /// past its date. A text id, or empty.
    [[nodiscard]] QString fromName() const;
    /// An owned gift's sender, when there is one worth naming; an unknown sender counts as one.
    [[nodiscard]] bool hasSenderName() const;
    [[nodiscard]] int numericId() const { return id.toInt(); }

    QString id;
    /// A catalogue gift's name; an owned gift's sender, empty when the player bought it, unset when unknown.
    std::optional<QString> name;
    /// Days a catalogue gift lasts (0 for ever); the end of an owned gift, in seconds since 1970.
    double expire = 0;
    double price = 0;
    QString tag;
    /// The currency of a catalogue gift; how an owned gift was come by.
    QString type;
    /// "1" new, "2" popular.
    QString itemTag;
    double time = 0;
    /// Which list of the owned-gifts reply it came from.
    QString giftType;
    bool isOwn = false;
};

} // namespace cardora
