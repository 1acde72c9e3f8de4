/*
 * Stores loose data as one variant and converts it only when asked. Lookups that miss, or that
 * meet another kind of value, return shared empty objects instead of failing. Arrays and objects
 * sit behind shared pointers, so copying a value is cheap; changes to them go through edit(),
 * which first makes a private copy when the container is shared.
 */
#include "platform/core/Value.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cardora {

namespace {

// Lookups return references, so a miss needs an object that outlives the call.
const Value ABSENT;

// The largest double that still fits 64 signed bits.
constexpr double LARGEST_LONG = 0x1.fffffffffffffp62;

// Infinity and NaN count as no number, so that callers get their fallback.
std::optional<double> finite(double number) {
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) : _data(nullptr) {}
Value::Value(int number) : _data(qint64(number)) {}
Value::Value(unsigned number) : _data(qint64(number)) {}
Value::Value(long number) : _data(qint64(number)) {}
Value::Value(long long number) : _data(number) {}
Value::Value(double number) : _data(number) {}
Value::Value(QString text) : _data(std::move(text)) {}
Value::Value(const char* text) : _data(QString::fromUtf8(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The source may lie inside this very value, so it is taken out before the old content goes.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // The source is left absent. When a value is moved onto itself, the local copy puts the
    // content back.
    auto data = std::exchange(other._data, {});
    _data = std::move(data);
    return *this;
}

Value Value::array(Array items) {
    Value value;
    value._data = std::make_shared<Array>(std::move(items));
    return value;
}

Value Value::object(Object members) {
    Value value;
    value._data = std::make_shared<Object>(std::move(members));
    return value;
}

bool Value::isAbsent() const {
    return std::holds_alternative<std::monostate>(_data);
}

bool Value::isNull() const {
    return std::holds_alternative<std::nullptr_t>(_data);
}

bool Value::isBool() const {
    return std::holds_alternative<bool>(_data);
}

bool Value::isNumber() const {
    return std::holds_alternative<qint64>(_data) || std::holds_alternative<double>(_data);
}

bool Value::isString() const {
    return std::holds_alternative<QString>(_data);
}

bool Value::isArray() const {
    return std::holds_alternative<std::shared_ptr<Array>>(_data);
}

bool Value::isObject() const {
    return std::holds_alternative<std::shared_ptr<Object>>(_data);
}

bool Value::isTruthy() const {
    if (const auto* text = std::get_if<QString>(&_data))
        return !text->isEmpty();
    // Absent, null and non-finite values convert to 0 here and so are falsy, while containers are
    // truthy even when empty.
    return isArray() || isObject() || toNumber() != 0;
}

bool Value::isOne() const {
    return isNumber() ? toNumber() == 1 : isString() && toString() == "1";
}

std::optional<double> Value::number() const {
    if (const auto* whole = std::get_if<qint64>(&_data))
        return double(*whole);
    if (const auto* real = std::get_if<double>(&_data))
        return finite(*real);
    if (const auto* flag = std::get_if<bool>(&_data))
        return *flag ? 1 : 0;
    if (const auto* text = std::get_if<QString>(&_data)) {
        bool isNumeric = false;
        const double parsed = text->toDouble(&isNumeric);
        return isNumeric ? finite(parsed) : std::nullopt;
    }
    return std::nullopt;
}

qint64 Value::toLong(qint64 fallback) const {
    if (const auto* whole = std::get_if<qint64>(&_data))
        return *whole;
    if (const auto* text = std::get_if<QString>(&_data)) {
        bool isWhole = false;
        // Whole texts do not pass through double, which would round beyond 2^53:
        // "9007199254740993" keeps its last digit. A text such as "2.9" fails here and goes on to
        // number().
        if (const qint64 parsed = text->toLongLong(&isWhole); isWhole)
            return parsed;
    }
    const auto real = number();
    // The clamp must come before the cast, because casting a double that is out of range is
    // undefined. The cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    return real ? qint64(std::clamp(*real, -LARGEST_LONG, LARGEST_LONG)) : fallback;
}

int Value::toInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamping as 64 bits first makes 3000000000 end at 2147483647 instead of wrapping.
    return int(std::clamp<qint64>(toLong(fallback), Limits::min(), Limits::max()));
}

QString Value::toString(const QString& fallback) const {
    if (const auto* text = std::get_if<QString>(&_data))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&_data))
        return QString::number(*whole);
    // Writes the fewest digits that read back as the same double, so 0.1 stays "0.1".
    if (const auto* real = std::get_if<double>(&_data))
        return QString::number(*real, 'f', QLocale::FloatingPointShortest);
    return exists() ? toJson() : fallback;
}

const Value& Value::operator[](QAnyStringView key) const {
    // A linear scan in stored order: if object() was given the same key twice, the first one is
    // found, which is also the one that set() replaces.
    for (const auto& [name, value] : members()) {
        if (QAnyStringView(name) == key)
            return value;
    }
    return ABSENT;
}

const Value& Value::at(int index) const {
    return index >= 0 && index < std::ssize(items()) ? items()[index] : ABSENT;
}

int Value::size() const {
    // At most one of the two is filled, so the sum is right for either kind and 0 for everything
    // else.
    return int(items().size() + members().size());
}

const Value::Array& Value::items() const {
    static const Array NONE;
    return isArray() ? *std::get<std::shared_ptr<Array>>(_data) : NONE;
}

const Value::Object& Value::members() const {
    static const Object NONE;
    return isObject() ? *std::get<std::shared_ptr<Object>>(_data) : NONE;
}

// Gives a container that belongs to this value alone. A use count above 1 means that other values
// share it, so it is cloned before the change. The clone is shallow: nested containers stay shared
// until they are edited themselves.
template <class Container>
Container& Value::edit() {
    const auto* held = std::get_if<std::shared_ptr<Container>>(&_data);
    if (!held)
        _data = std::make_shared<Container>();
    else if (held->use_count() > 1)
        _data = std::make_shared<Container>(**held);
    return *std::get<std::shared_ptr<Container>>(_data);
}

// The value arrives as its own copy, so one taken from inside this object survives the
// reallocation that adding a member may cause. Setting a copy of an object inside itself makes no
// cycle either, because the shared container is cloned first.
Value& Value::set(const QString& key, Value value) {
    auto& object = edit<Object>();
    if (const auto found = std::ranges::find(object, key, &Member::first); found != object.end())
        found->second = std::move(value);
    else
        object.emplace_back(key, std::move(value));
    return *this;
}

Value& Value::append(Value item) {
    edit<Array>().push_back(std::move(item));
    return *this;
}

void Value::remove(QAnyStringView key) {
    // Without this check, edit() would turn any other kind of value into an empty object.
    if (isObject())
        std::erase_if(edit<Object>(),
                      [&](const Member& member) { return QAnyStringView(member.first) == key; });
}

bool Value::operator==(const Value& other) const {
    // Different kinds are equal only as numbers: 1 equals 1.0, but neither equals "1" or true.
    if (_data.index() != other._data.index())
        return isNumber() && other.isNumber() && number() == other.number();
    // Comparing the variants would compare the pointers, so equal containers held apart would
    // differ.
    if (isArray() || isObject())
        return items() == other.items() && members() == other.members();
    return _data == other._data;
}

} // namespace cardora
