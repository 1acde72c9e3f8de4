#pragma once

#include <QAnyStringView>
#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace cardora {

/// Loose data as the servers send it: JSON with its key order kept, where absent, null and falsy differ.
/// Reading never fails: a missing member is absent, and numbers and numeric texts convert on request.
class Value {
public:
    using Array = std::vector<Value>;
    using Member = std::pair<QString, Value>;
    using Object = std::vector<Member>;

    Value();
    Value(std::nullptr_t);
    Value(std::same_as<bool> auto flag) : _data(flag) {}
    Value(int number);
    Value(unsigned number);
    Value(long number);
    Value(long long number);
    Value(double number);
    Value(QString text);
    Value(const char* text);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    [[nodiscard]] static Value array(Array items = {});
    [[nodiscard]] static Value object(Object members = {});

    /// Absent when the text is not JSON. A bare number or text is a document too.
    [[nodiscard]] static Value parse(const QString& json);
    [[nodiscard]] QString toJson() const;

    [[nodiscard]] bool isAbsent() const;
    [[nodiscard]] bool isNull() const;

    /// Neither absent nor null.
    [[nodiscard]] bool exists() const { return !isAbsent() && !isNull(); }
    [[nodiscard]] bool isBool() const;
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isString() const;
    [[nodiscard]] bool isArray() const;
    [[nodiscard]] bool isObject() const;

    /// False for absent, null, false, 0 and the empty text. The text "0" is truthy.
    [[nodiscard]] bool isTruthy() const;

    /// The number 1 or the text "1", as servers mark a set flag; `true` and "1.0" are not.
    [[nodiscard]] bool isOne() const;

    /// A number, a flag as 0 or 1, or a text that is a number as a whole; otherwise nothing.
    [[nodiscard]] std::optional<double> number() const;
    [[nodiscard]] double toNumber(double fallback = 0) const { return number().value_or(fallback); }

    /// The number without its fraction, held within the type's range. Whole numbers are exact.
    [[nodiscard]] qint64 toLong(qint64 fallback = 0) const;
    [[nodiscard]] int toInt(int fallback = 0) const;

    /// A text as it is, a number without an exponent, anything else as JSON; the fallback for absent and
    /// null.
    [[nodiscard]] QString toString(const QString& fallback = {}) const;
    /// The same text, or nothing for absent and null, where an empty text is a value of its own.
    [[nodiscard]] std::optional<QString> text() const {
        return exists() ? std::optional(toString()) : std::nullopt;
    }

    [[nodiscard]] const Value& operator[](QAnyStringView key) const;
    [[nodiscard]] const Value& at(int index) const;
    [[nodiscard]] bool has(QAnyStringView key) const { return !(*this)[key].isAbsent(); }

    /// The number of items or members.
    [[nodiscard]] int size() const;

    /// Empty for any other kind of value.
    [[nodiscard]] const Array& items() const;
    [[nodiscard]] const Object& members() const;

    /// These turn any other kind of value into an object or an array first.
    Value& set(const QString& key, Value value);
    Value& append(Value item);
    void remove(QAnyStringView key);

    bool operator==(const Value& other) const;

private:
    template <class Container>
    Container& edit();

    // Containers are shared between copies until one of them is changed.
    std::variant<std::monostate, std::nullptr_t, bool, qint64, double, QString, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        _data;
};

} // namespace cardora
