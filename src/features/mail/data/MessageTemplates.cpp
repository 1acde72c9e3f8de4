/*
 * Finds a text in the template XML by its id, for letters and titles within a group, and fills its
 * places from the fields sent with the message.
 */
#include "features/mail/data/MessageTemplates.h"

#include "platform/core/Xml.h"

#include <QRegularExpression>

namespace cardora::MessageTemplates {

namespace {

constexpr char TITLES[] = "-1";

QString textOf(const Xml& group, const QString& id) {
    for (const Xml& entry : group.children("a")) {
        if (entry.attribute("id") == id)
            return entry.child("b").text();
    }
    return {};
}

Xml groupOf(const Xml& templates, const char* element, const QString& id) {
    for (const Xml& group : templates.children(element)) {
        if (group.attribute("id") == id)
            return group;
    }
    return {};
}

} // namespace

QString parseMessage(const QString& text, const QString& fields) {
    // Each group names a place and its value: "<#name##An#>" turns "Hello {name}" into "Hello An".
    // Neither part can be empty or hold a "#".
    static const QRegularExpression GROUP("<#([^#]+)##([^#]+)#>");
    QString filled = text;
    for (auto group = GROUP.globalMatch(fields); group.hasNext();) {
        const auto match = group.next();
        const QString place = '{' + match.captured(1) + '}';
        // Only the first such place is filled, so a place that occurs twice needs two groups; a
        // group without a place is skipped.
        if (const auto at = filled.indexOf(place); at >= 0)
            filled.replace(at, place.size(), match.captured(2));
    }
    return filled;
}

QString body(const Xml& templates, const QString& type, const QString& id) {
    return textOf(groupOf(templates, "msgtype", type), id);
}

QString title(const Xml& templates, const QString& id) {
    return textOf(groupOf(templates, "msgtitle", TITLES), id);
}

std::optional<QString> dashboard(const Xml& templates, const QString& id) {
    std::optional<QString> found;
    for (const Xml& item : templates.children("item")) {
        // The search goes on after a match, so of several items with one id the last one counts.
        if (item.child("id").text() == id)
            found = item.child("msg").text();
    }
    return found;
}

} // namespace cardora::MessageTemplates
