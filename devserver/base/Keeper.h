#pragma once

#include "devserver/base/Units.h"
#include "platform/core/Value.h"

#include <QDate>
#include <QList>

#include <array>
#include <cstddef>
#include <cstring>
#include <deque>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace cardora::devserver {

class Keeper;

/// A type whose fields a function `keep(Keeper&, Type&)` names, found beside the type.
template <typename Type>
concept Kept = requires(Keeper& keeper, Type& value) {
    keep(keeper, value);
};

/// Writes the fields of a kept value into a record, or reads them back from one: one function of a type's
/// fields serves both ways, so that what is written is what is read.
///
///     void keep(Keeper& keeper, Vault& vault) { keeper("deposits", vault.deposits)("day", vault.day); }
///
/// Numbers, texts, dates, durations, lists, sets, maps, optionals and other kept types may be fields. A field
/// that a record lacks keeps the value it had, so that a later field reads as its default from an older file.
/// A moment of the scheduler's clock, which starts again from zero after a restart, is kept as a date with
/// `moment`.
class Keeper {
public:
    /// Where the scheduler's clock and the calendar stood when the record is written or read.
    struct Now {
        Duration onClock;
        qint64 unixMilliseconds;
    };

    [[nodiscard]] static Keeper writing(Now now = Now{Duration::zero(), 0}) {
        return Keeper(Value::object(), false, now);
    }
    [[nodiscard]] static Keeper reading(const Value& record, Now now = Now{Duration::zero(), 0}) {
        return Keeper(record, true, now);
    }

    /// Where a field that a keep function names lies.
    struct Span {
        const void* at;
        std::size_t size;
    };
    /// Notes where each field named lies and keeps nothing, for the check that a keep function names them
    /// all.
    [[nodiscard]] static Keeper tracing(std::vector<Span>& spans) {
        Keeper keeper(Value::object(), false, Now{Duration::zero(), 0});
        keeper._spans = &spans;
        return keeper;
    }

    [[nodiscard]] bool isReading() const { return _isReading; }
    [[nodiscard]] const Value& record() const { return _record; }

    template <typename Field>
    Keeper& operator()(const QString& name, Field& field) {
        if (_spans)
            _spans->push_back({&field, sizeof(Field)});
        else if (!_isReading)
            _record.set(name, written(field));
        else if (const Value& stored = _record[name]; !stored.isAbsent())
            read(stored, field);
        return *this;
    }

    /// A field that the check that a keep function names every field passes over: one kept by another name,
    /// or one not kept on purpose, such as what a restart renews.
    template <typename Field>
    Keeper& passOver(Field& field) {
        if (_spans)
            _spans->push_back({&field, sizeof(Field)});
        return *this;
    }

    /// A moment of the scheduler's clock, kept as the date that it stands for.
    Keeper& moment(const QString& name, Duration& moment) {
        if (_spans) {
            _spans->push_back({&moment, sizeof(Duration)});
        } else if (!_isReading) {
            const auto from = std::chrono::floor<std::chrono::milliseconds>(moment - _now.onClock).count();
            _record.set(name, static_cast<long long>(_now.unixMilliseconds + from));
        } else if (const Value& stored = _record[name]; !stored.isAbsent()) {
            moment = _now.onClock + std::chrono::milliseconds(stored.toLong() - _now.unixMilliseconds);
        }
        return *this;
    }

    template <typename Field>
    [[nodiscard]] Value written(const Field& field) const;
    template <typename Field>
    void read(const Value& stored, Field& field) const;

private:
    Keeper(Value record, bool isReading, Now now)
        : _record(std::move(record)), _isReading(isReading), _now(now) {}

    Value _record;
    bool _isReading;
    Now _now;
    std::vector<Span>* _spans = nullptr;
};

/// Throws when the keep function of a type leaves one of its fields unnamed, which a restart would then
/// lose. A byte of a value that no named field holds must be padding, and padding is what two values made
/// over different fillings of the same memory do not agree on. A field without an initializer reads as
/// padding too, so every kept field has one.
template <Kept Type>
void checkKeepsEveryField() {
    static_assert(std::is_default_constructible_v<Type>, "a kept type is made empty before it is read");
    alignas(Type) std::byte place[sizeof(Type)];
    const auto make = [&place](int filling) {
        std::memset(place, filling, sizeof(Type));
        return new (place) Type;
    };
    std::array<std::byte, sizeof(Type)> overZeroes;
    Type* value = make(0x00);
    std::memcpy(overZeroes.data(), place, sizeof(Type));
    value->~Type();
    value = make(0xFF);
    std::vector<Keeper::Span> spans;
    Keeper keeper = Keeper::tracing(spans);
    keep(keeper, *value);
    std::vector<bool> isNamed(sizeof(Type), false);
    for (const Keeper::Span& span : spans) {
        const auto from = static_cast<const std::byte*>(span.at) - place;
        for (std::ptrdiff_t at = std::max<std::ptrdiff_t>(from, 0);
             at < from + std::ptrdiff_t(span.size) && at < std::ptrdiff_t(sizeof(Type)); ++at)
            isNamed[std::size_t(at)] = true;
    }
    std::size_t unnamed = sizeof(Type);
    for (std::size_t at = 0; at < sizeof(Type) && unnamed == sizeof(Type); ++at) {
        if (!isNamed[at] && overZeroes[at] == place[at])
            unnamed = at;
    }
    value->~Type();
    if (unnamed != sizeof(Type))
        throw std::logic_error(std::string("the keep function of ") + typeid(Type).name() +
                               " names no field at byte " + std::to_string(unnamed));
}

/// The check above, once for each type.
template <Kept Type>
void checkKeepsEveryFieldOnce() {
    static const bool checked = (checkKeepsEveryField<Type>(), true);
    (void)checked;
}

namespace keeping {

template <typename Type>
struct IsSequence : std::false_type {};
template <typename Item>
struct IsSequence<std::vector<Item>> : std::true_type {};
template <typename Item>
struct IsSequence<std::deque<Item>> : std::true_type {};
template <typename Item>
struct IsSequence<QList<Item>> : std::true_type {};

template <typename Type>
struct IsArray : std::false_type {};
template <typename Item, std::size_t Size>
struct IsArray<std::array<Item, Size>> : std::true_type {};

template <typename Type>
struct IsSet : std::false_type {};
template <typename Item>
struct IsSet<std::set<Item>> : std::true_type {};

template <typename Type>
struct IsMap : std::false_type {};
template <typename Key, typename Item>
struct IsMap<std::map<Key, Item>> : std::true_type {};

template <typename Type>
struct IsOptional : std::false_type {};
template <typename Item>
struct IsOptional<std::optional<Item>> : std::true_type {};

template <typename Type>
struct IsPair : std::false_type {};
template <typename First, typename Second>
struct IsPair<std::pair<First, Second>> : std::true_type {};

} // namespace keeping

template <typename Field>
Value Keeper::written(const Field& field) const {
    using namespace keeping;
    if constexpr (std::is_same_v<Field, bool>) {
        return field;
    } else if constexpr (std::is_enum_v<Field>) {
        return static_cast<long long>(field);
    } else if constexpr (std::is_integral_v<Field>) {
        return static_cast<long long>(field);
    } else if constexpr (std::is_floating_point_v<Field>) {
        return static_cast<double>(field);
    } else if constexpr (std::is_same_v<Field, QString> || std::is_same_v<Field, Value>) {
        return field;
    } else if constexpr (std::is_same_v<Field, QDate>) {
        return field.toString(Qt::ISODate);
    } else if constexpr (std::is_same_v<Field, Duration>) {
        return field.count();
    } else if constexpr (IsOptional<Field>::value) {
        return field ? written(*field) : Value(nullptr);
    } else if constexpr (IsPair<Field>::value) {
        return Value::array({written(field.first), written(field.second)});
    } else if constexpr (IsSequence<Field>::value || IsArray<Field>::value || IsSet<Field>::value ||
                         IsMap<Field>::value) {
        Value items = Value::array();
        for (const auto& item : field)
            items.append(written(item));
        return items;
    } else {
        static_assert(Kept<Field>, "a field's type must be kept: give it a keep(Keeper&, Type&)");
        checkKeepsEveryFieldOnce<Field>();
        Keeper keeper = writing(_now);
        keep(keeper, const_cast<Field&>(field));
        return keeper.record();
    }
}

template <typename Field>
void Keeper::read(const Value& stored, Field& field) const {
    using namespace keeping;
    if constexpr (std::is_same_v<Field, bool>) {
        field = stored.isTruthy();
    } else if constexpr (std::is_enum_v<Field>) {
        field = static_cast<Field>(stored.toLong());
    } else if constexpr (std::is_integral_v<Field>) {
        field = static_cast<Field>(stored.toLong());
    } else if constexpr (std::is_floating_point_v<Field>) {
        field = static_cast<Field>(stored.toNumber());
    } else if constexpr (std::is_same_v<Field, QString>) {
        field = stored.toString();
    } else if constexpr (std::is_same_v<Field, Value>) {
        field = stored;
    } else if constexpr (std::is_same_v<Field, QDate>) {
        field = QDate::fromString(stored.toString(), Qt::ISODate);
    } else if constexpr (std::is_same_v<Field, Duration>) {
        field = Duration(stored.toNumber());
    } else if constexpr (IsOptional<Field>::value) {
        field.reset();
        if (stored.exists())
            read(stored, field.emplace());
    } else if constexpr (IsPair<Field>::value) {
        read(stored.at(0), field.first);
        read(stored.at(1), field.second);
    } else if constexpr (IsArray<Field>::value) {
        for (std::size_t index = 0; index < field.size() && int(index) < stored.size(); ++index)
            read(stored.at(int(index)), field[index]);
    } else if constexpr (IsSequence<Field>::value || IsSet<Field>::value || IsMap<Field>::value) {
        field.clear();
        for (const Value& each : stored.items()) {
            if constexpr (IsMap<Field>::value) {
                std::pair<typename Field::key_type, typename Field::mapped_type> entry{};
                read(each, entry);
                field.insert(std::move(entry));
            } else {
                typename Field::value_type item{};
                read(each, item);
                field.insert(field.end(), std::move(item));
            }
        }
    } else {
        static_assert(Kept<Field>, "a field's type must be kept: give it a keep(Keeper&, Type&)");
        Keeper keeper = reading(stored, _now);
        keep(keeper, field);
    }
}

} // namespace cardora::devserver
