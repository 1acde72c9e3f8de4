/*
 * Reads store products from XML elements and checks their ids. Props extend the common reading
 * with a description laid out in lines.
 */
#include "domain/store/ProductVO.h"

#include "platform/core/Xml.h"

namespace cardora {

namespace {

constexpr QChar DIAMOND = u'◆';

/// The first child of that name, if there is one.
std::optional<QString> childText(const Xml& element, const char* name) {
    // Keeps a missing child apart from an empty one, which `text()` alone would not show.
    const Xml child = element.child(name);
    return child ? std::optional(child.text()) : std::nullopt;
}

} // namespace

bool ProductVO::isUsableId(const QString& id) {
    bool isNumber = false;
    // A failed conversion clears `isNumber`; "abc", "0" and "-5" are all refused.
    const double value = id.toDouble(&isNumber);
    return isNumber && value > 0;
}

void ProductVO::fromXML(const Xml& element) {
    id = element.child("id").text();
    pid = element.child("pid").text();
    name = element.child("name").text();
    // Only a missing `dname` falls back to the name; an empty one stays empty.
    displayName = childText(element, "dname").value_or(name);
    bool isNumber = false;
    const double amount = element.child("num").text().toDouble(&isNumber);
    // NaN marks an unreadable amount, so that it can't pass for a real 0.
    num = isNumber ? amount : std::nan("");
    desc = element.child("desc").text();
    hasOff = element.child("st").text().toDouble() == 1;
    price = element.child("price").text();
    img = element.child("img").text();
    if (const auto order = childText(element, "oid"))
        orderid = *order;
}

void PropsProductVO::fromXML(const Xml& element) {
    ProductVO::fromXML(element);
    // The base must have run first, since it fills `desc`.
    description = describe(desc);
}

// Blank parts are dropped, so "◆A◆ ◆B" gives "◆ A" and "◆ B", joined by a carriage return. Text
// before the first diamond becomes a line as well.
QString PropsProductVO::describe(const QString& desc) {
    QStringList lines;
    for (const QString& part : desc.split(DIAMOND)) {
        if (const QString line = part.trimmed(); !line.isEmpty())
            lines += QString(DIAMOND) + ' ' + line;
    }
    return lines.join('\r');
}

} // namespace cardora
