/*
 * Replaces the {expressions} in a text by their values. interpolate() finds the braces and passes
 * their content to evaluate(), which runs a Parser over it. The parser builds no tree: its methods
 * consume the text from the front and return finished values, from choice() down through the
 * operator levels to single operands. Values are strings throughout, turned into numbers for
 * arithmetic and back again.
 */
#include "markup/Expression.h"

#include "markup/Functions.h"
#include "markup/Scope.h"
#include "markup/Xml.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace cardora::assets {
namespace {

/// Binary operators, from the loosest to the tightest.
const std::vector<QStringList> OPERATORS{
    {"or"}, {"and"}, {"==", "!=", ">=", "<=", ">", "<"}, {"+", "-"}, {"*", "/", "%"},
};

QString truth(bool value) {
    return value ? "1" : "0";
}

QString calculate(double left, const QString& op, double right) {
    // Covers the equal half of ">=" and "<="; the cases below add the strict half.
    const bool orEqual = op.endsWith('=') && left == right;
    switch (op.front().unicode()) {
    case '>': return truth(left > right || orEqual);
    case '<': return truth(left < right || orEqual);
    case '+': return toText(left + right);
    case '-': return toText(left - right);
    case '*': return toText(left * right);
    case '/': return toText(left / right);
    // Just "%" is left here. The result takes the sign of the left side: -7 % 3 gives -1.
    default: return toText(std::fmod(left, right));
    }
}

QString combine(const QString& left, const QString& op, const QString& right) {
    if (op == "or") {
        // The result is one of the operands, not a truth value: 0 or 5 gives 5, and 3 and 8 gives
        // 8. Both sides have been evaluated before this call.
        return isTrue(left) ? left : right;
    }
    if (op == "and") {
        return isTrue(left) ? right : left;
    }
    if (op == "==" || op == "!=") {
        // Equality compares text, not numbers, so 1.0 == 1 is false.
        return truth((left == right) == (op == "=="));
    }
    return calculate(toNumber(left), op, toNumber(right));
}

bool isWordCharacter(QChar character) {
    // The dot admits numbers such as 2.5 and the hash colours such as #fff. A minus is no word
    // character, so a-b subtracts.
    return character.isLetterOrNumber() || character == '_' || character == '.' || character == '#';
}

/// Evaluates while it reads, by recursive descent.
class Parser {
public:
    Parser(QStringView text, const Scope& scope) : _rest(text.trimmed()), _scope(scope) {}

    QString whole() {
        QString value = choice();
        if (!_rest.isEmpty()) {
            throw BuildError("unexpected '" + _rest.toString() + "'");
        }
        return value;
    }

private:
    QString choice() {
        QString condition = operation(0);
        if (!accept(u"?")) {
            return condition;
        }
        // Both branches are read and evaluated whatever the condition says, so an error in the
        // branch not taken still throws. Reading them with choice() makes a ? 1 : b ? 2 : 3 group
        // to the right.
        const QString whenTrue = choice();
        expect(u":");
        const QString whenFalse = choice();
        return isTrue(condition) ? whenTrue : whenFalse;
    }

    QString operation(size_t level) {
        if (level == OPERATORS.size()) {
            return operand();
        }
        QString value = operation(level + 1);
        for (QString op = acceptAny(OPERATORS[level]); !op.isEmpty(); op = acceptAny(OPERATORS[level])) {
            // The right side is read one level tighter, which gives precedence and groups to the
            // left: 2 + 3 * 4 is 14, and 10 - 4 - 3 is 3.
            value = combine(value, op, operation(level + 1));
        }
        return value;
    }

    QString operand() {
        if (accept(u"-")) {
            return toText(-toNumber(operand()));
        }
        if (accept(u"!")) {
            return truth(!isTrue(operand()));
        }
        if (accept(u"(")) {
            QString value = choice();
            expect(u")");
            return value;
        }
        return _rest.startsWith('\'') ? quoted() : word();
    }

    QString quoted() {
        const qsizetype end = _rest.indexOf('\'', 1);
        if (end < 0) {
            throw BuildError("a quote is not closed");
        }
        // Blanks inside the quotes survive, as take() trims what follows the token. A quoted text
        // cannot contain a quote.
        return take(end + 1).sliced(1, end - 1);
    }

    QString word() {
        const auto end = std::find_if_not(_rest.begin(), _rest.end(), isWordCharacter);
        QString name = take(end - _rest.begin());
        if (name.isEmpty()) {
            throw BuildError("a value is missing");
        }
        // A word that does not begin with a letter stands for itself, such as 12 or #fff. Other
        // words are calls or variables.
        if (!name.front().isLetter()) {
            return name;
        }
        return accept(u"(") ? call(name) : _scope.value(name);
    }

    QString call(const QString& name) {
        // At least one argument is needed: empty parentheses end in word(), which throws.
        QStringList arguments{choice()};
        while (accept(u",")) {
            arguments.append(choice());
        }
        expect(u")");
        // var looks up a variable by a composed name: with index at 2, var('row', index) reads
        // row2.
        return name == "var" ? _scope.value(arguments.join("")) : callFunction(name, arguments);
    }

    QString acceptAny(const QStringList& tokens) {
        // The first token that fits wins, so a list must have ">=" before ">", or the "=" would be
        // left over.
        for (const QString& token : tokens) {
            if (accept(token)) {
                return token;
            }
        }
        return {};
    }

    bool accept(QStringView token) {
        const bool found = _rest.startsWith(token);
        if (found) {
            take(token.size());
        }
        return found;
    }

    void expect(QStringView token) {
        if (!accept(token)) {
            throw BuildError("'" + token.toString() + "' is missing");
        }
    }

    QString take(qsizetype length) {
        QString taken = _rest.first(length).toString();
        // Trimming here and in the constructor keeps the next token at the front, which accept()
        // relies on.
        _rest = _rest.sliced(length).trimmed();
        return taken;
    }

    QStringView _rest;
    const Scope& _scope;
};

} // namespace

QString evaluate(const QString& expression, const Scope& scope) {
    return within("{" + expression + "}", [&] { return Parser(expression, scope).whole(); });
}

QString interpolate(const QString& text, const Scope& scope) {
    QString result;
    qsizetype done = 0;
    for (qsizetype open = text.indexOf('{'); open >= 0; open = text.indexOf('{', done)) {
        const qsizetype close = text.indexOf('}', open);
        if (close < 0) {
            throw BuildError("a brace is not closed in \"" + text + "\"");
        }
        // For "a{1 + 2}b" this adds "a" and "3", and the "b" follows after the loop. Results are
        // not searched for braces again.
        result += text.sliced(done, open - done) + evaluate(text.sliced(open + 1, close - open - 1), scope);
        done = close + 1;
    }
    return result + text.sliced(done);
}

bool isTrue(const QString& value) {
    // The test is on the text, so "0.0" counts as true.
    return !value.isEmpty() && value != u"0" && value != u"false";
}

} // namespace cardora::assets
