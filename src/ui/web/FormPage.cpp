/*
 * Turns an address with a query into an HTML page whose hidden form posts that query. The fields
 * start as the caller's defaults, `addQuery` lays the query over them, and each one becomes an
 * input of `PAGE`.
 */
#include "ui/web/FormPage.h"

namespace cardora {

namespace {

constexpr auto PAGE = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head><meta http-equiv="Content-Type" content="text/html;charset=utf-8"/></head>
<body><form action="%1" method="POST">%2</form></body>
<script type="text/javascript">document.forms[0].submit();</script>
</html>
)";

// Replaces in place, so a repeated name keeps its first position and its last value.
void setField(Value::Object& fields, const QString& name, const QString& value) {
    const auto same = std::ranges::find(fields, name, &Value::Member::first);
    if (same != fields.end())
        same->second = value;
    else
        fields.emplace_back(name, value);
}

/// A piece with one "=" is a name and a value; any other piece names itself and is its own value.
void addQuery(Value::Object& fields, QStringView query) {
    // "a=1&b=2=3&c" gives a = 1, "b=2=3" = "b=2=3" and c = c; "a=" gives an empty value.
    for (const QStringView piece : query.split('&', Qt::SkipEmptyParts)) {
        const auto parts = piece.split('=');
        if (parts.size() == 2)
            setField(fields, parts[0].toString(), parts[1].toString());
        else
            setField(fields, piece.toString(), piece.toString());
    }
}

} // namespace

QString getProxyUrl(const QString& address, Value::Object defaults) {
    const qsizetype queryStart = address.indexOf('?');
    if (queryStart >= 0)
        addQuery(defaults, QStringView(address).mid(queryStart + 1));
    QString inputs;
    for (const auto& [name, value] : defaults) {
        inputs += QString(R"(<input type="hidden" name="%1" value="%2"/>)")
                      .arg(name.toHtmlEscaped(), value.toString().toHtmlEscaped());
    }
    // Without a "?" `queryStart` is -1, and `left` then returns the whole address. Both texts go
    // in with one `arg` call, so a "%2" within the address is not taken for a placeholder.
    return QString(PAGE).arg(address.left(queryStart).toHtmlEscaped(), inputs);
}

} // namespace cardora
