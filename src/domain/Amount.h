#pragma once

#include <QString>

#include <compare>

namespace cardora {

class Value;

/// An amount that is paid, given, won or asked for. Its one text is the whole figure grouped by thousands,
/// "1,234,567", wherever it is written: filled into a text, set on a label or joined to a word. The short
/// form of a glance, "1.2M", would tell the player something else than what happens; it takes a named call,
/// `Formatter::glance`.
class Amount {
public:
    constexpr Amount() = default;
    constexpr explicit Amount(qint64 value) : _value(value) {}

    /// A server's figure, a number or its text: a fraction is dropped, and anything else is 0.
    [[nodiscard]] static Amount of(const Value& figure);

    [[nodiscard]] constexpr qint64 value() const { return _value; }

    /// "1,234,567", with the language's thousands separator.
    [[nodiscard]] QString text() const;
    /// Implicit, so that every text of an amount is its whole form.
    operator QString() const { return text(); }

    constexpr auto operator<=>(const Amount&) const = default;

private:
    qint64 _value = 0;
};

} // namespace cardora
