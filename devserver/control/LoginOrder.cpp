#include "devserver/control/LoginOrder.h"

#include "devserver/StandIn.h"

#include <stdexcept>

namespace cardora::devserver {

namespace {

constexpr QLatin1String WORD{"login"};

} // namespace

bool LoginOrder::isOne(const QString& words) {
    return words.simplified().section(' ', 0, 0) == WORD;
}

LoginOrder LoginOrder::parse(const QString& words) {
    // The text goes as it stands, spaces within it included.
    const QString rest = words.trimmed().sliced(isOne(words) ? WORD.size() : 0).trimmed();
    // For "login popList []" the rest is "popList []": the space at 7 ends the field, and "[]" is
    // the text. Without a space the whole rest is the field.
    const qsizetype space = rest.indexOf(' ');
    const QString field = rest.first(space < 0 ? rest.size() : space);
    if (!isOne(words) || field.isEmpty()) {
        throw std::invalid_argument(
            QString("\"%1\": the form is login FIELD [TEXT], as in \"login popList []\"")
                .arg(words)
                .toStdString());
    }
    const QString text = rest.sliced(field.size()).trimmed();
    // An empty text becomes an absent one, which `apply` passes on as a default `Value`.
    return {.field = field, .text = text.isEmpty() ? std::nullopt : std::optional(text)};
}

void LoginOrder::apply(StandIn& standIn) const {
    standIn.nextLogin(field, text ? Value(*text) : Value());
}

} // namespace cardora::devserver
