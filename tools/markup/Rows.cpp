/*
 * Works out the rounds of a loop as maps from variable name to value. rowsOf() starts from the
 * table's rows, or from one empty row, and multiplies them by the list in each attribute except
 * "if". Expressions are replaced before the text is split, so a value may supply several words, a
 * range or whole cells.
 */
#include "markup/Rows.h"

#include "markup/Expression.h"
#include "pipeline/BuildError.h"

namespace cardora::assets {
namespace {

// A word with a single ".." is a range that includes both ends: "1..3 x" gives 1, 2, 3 and x. Ends
// are rounded to whole numbers, and a backward range such as "3..1" gives no rows.
std::vector<Row> listRows(const QString& name, const QString& list) {
    std::vector<Row> rows;
    for (const QString& word : wordsOf(list)) {
        const QStringList ends = word.split("..");
        if (ends.size() != 2) {
            rows.push_back({{name, word}});
            continue;
        }
        for (int number = qRound(toNumber(ends[0])); number <= qRound(toNumber(ends[1])); ++number) {
            rows.push_back({{name, QString::number(number)}});
        }
    }
    return rows;
}

// Bars let a cell hold spaces or be empty; without them, white space parts the cells.
QStringList cellsOf(const QString& line) {
    QStringList cells = line.contains('|') ? line.split('|') : wordsOf(line);
    for (QString& cell : cells) {
        cell = cell.trimmed();
    }
    return cells;
}

std::vector<Row> tableRows(const QString& table) {
    QStringList lines = table.trimmed().split('\n');
    const QStringList names = cellsOf(lines.takeFirst());
    std::vector<Row> rows;
    for (const QString& line : lines) {
        const QStringList cells = cellsOf(line);
        if (cells.isEmpty()) {
            continue;
        }
        if (cells.size() != names.size()) {
            throw BuildError(
                QString("the row \"%1\" needs %2 cells").arg(line.simplified()).arg(names.size()));
        }
        Row& row = rows.emplace_back();
        for (qsizetype column = 0; column < names.size(); ++column) {
            row.insert(names[column], cells[column]);
        }
    }
    return rows;
}

// The inner rows vary fastest, and their values win where both sides share a name. If either side
// is empty, so is the result.
std::vector<Row> product(const std::vector<Row>& outer, const std::vector<Row>& inner) {
    std::vector<Row> rows;
    for (const Row& first : outer) {
        for (const Row& second : inner) {
            rows.emplace_back(first).insert(second);
        }
    }
    return rows;
}

} // namespace

std::vector<Row> rowsOf(Node each, const Scope& scope) {
    const Node table = each.child("table");
    // The single empty row leaves the first list unchanged in product(); starting with no rows
    // would keep the result empty.
    std::vector<Row> rows = table ? tableRows(interpolate(textOf(table), scope)) : std::vector<Row>(1);
    for (const pugi::xml_attribute list : each.attributes()) {
        if (const QString name = list.name(); name != "if") {
            rows = product(rows, listRows(name, interpolate(list.value(), scope)));
        }
    }
    return rows;
}

} // namespace cardora::assets
