/*
 * Converts between Value trees and the JSON library's ordered documents, with one recursive
 * function for each direction. parse() rejects malformed or too deeply nested text before it
 * converts anything, and toJson() writes compact text in member order.
 */
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace cardora {

namespace {

using Json = nlohmann::ordered_json;

// Conversion recurses, so a document from outside may not nest without end.
constexpr int DEEPEST_NESTING = 64;

Value fromLibrary(const Json& json) {
    if (json.is_object()) {
        Value::Object members;
        for (const auto& [key, member] : json.items())
            members.emplace_back(QString::fromStdString(key), fromLibrary(member));
        return Value::object(std::move(members));
    }
    if (json.is_array()) {
        Value::Array items;
        for (const auto& item : json)
            items.push_back(fromLibrary(item));
        return Value::array(std::move(items));
    }
    if (json.is_string())
        return QString::fromStdString(json.get_ref<const std::string&>());
    if (json.is_boolean())
        return json.get<bool>();
    // Numbers above 2^63 - 1 do not fit qint64 and become doubles, which may round:
    // 18446744073709551615 is held as 2^64.
    if (json.is_number_unsigned() && json.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        return json.get<double>();
    if (json.is_number_integer())
        return json.get<qint64>();
    return json.is_number() ? Value(json.get<double>()) : Value(nullptr);
}

Json toLibrary(const Value& value) {
    if (value.isObject()) {
        auto json = Json::object();
        for (const auto& [key, member] : value.members()) {
            // Absent members are left out, whereas an absent array item is written as null, so
            // later items keep their index.
            if (!member.isAbsent())
                json[key.toStdString()] = toLibrary(member);
        }
        return json;
    }
    if (value.isArray()) {
        auto json = Json::array();
        for (const auto& item : value.items())
            json.push_back(toLibrary(item));
        return json;
    }
    if (value.isString())
        return value.toString().toStdString();
    if (value.isBool())
        return value.isTruthy();
    // A double with a whole value is written as an integer: 3.0 becomes 3, while 2.5 stays.
    // Infinity and NaN have no number() and fall through to null.
    if (const auto number = value.number())
        return double(value.toLong()) == *number ? Json(value.toLong()) : Json(*number);
    return nullptr;
}

} // namespace

Value Value::parse(const QString& json) {
    bool isTooDeep = false;
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        // The flag stays set, so one level too deep rejects every later event and makes the whole
        // result absent.
        isTooDeep = isTooDeep || depth > DEEPEST_NESTING;
        return !isTooDeep;
    };
    // The last argument turns exceptions off: a syntax error comes back as a discarded document.
    const auto parsed = Json::parse(json.toStdString(), limitDepth, false);
    return parsed.is_discarded() || isTooDeep ? Value() : fromLibrary(parsed);
}

QString Value::toJson() const {
    return QString::fromStdString(toLibrary(*this).dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace cardora
