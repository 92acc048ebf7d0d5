// RedNotebook's data folder: a file a month, YYYY-MM.txt, holding a YAML
// mapping from the day's number to the day's text and its categories
// ({text: "...", Work: {"Meeting": null}}). A category named Tags gives the
// entry's tags; every other category becomes a line of the text.
#include "importreaders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <yaml-cpp/yaml.h>

namespace ImportReaders
{

namespace
{

// Only a scalar has text; a mapping, list or null gives an empty string, which callers drop or
// treat as absent.
QString textOf(const YAML::Node &node)
{
    return node.IsScalar() ? QString::fromStdString(node.Scalar()) : QString();
}

// The entries of a category: the keys of its mapping, or a single value.
QStringList itemsOf(const YAML::Node &node)
{
    QStringList items;
    if (node.IsMap()) {
        for (const auto &item : node)
            items.append(textOf(item.first));
    } else if (node.IsSequence()) {
        for (const auto &item : node)
            items.append(textOf(item));
    } else if (node.IsScalar()) {
        items.append(textOf(node));
    }
    // Empty items, from null or nested nodes, are dropped.
    items.removeAll(QString());
    return items;
}

// Example: {text: "Slept.", Work: {Meeting: null}, Tags: {trip: null}} gives the body
// "Slept.\n\nWork: Meeting" and the tag trip; a category with no items becomes a line of its name
// alone. A day that is not a mapping is its text whole.
ImportedEntry entryOf(const YAML::Node &content, QDate day, const QString &where)
{
    ImportedEntry entry;
    entry.day = day;
    entry.origin = where;
    QStringList categories;
    if (content.IsMap()) {
        for (const auto &field : content) {
            const QString name = textOf(field.first);
            if (name == QLatin1String("text"))
                entry.body = withNewlines(textOf(field.second));
            else if (name.compare(QLatin1String("tags"), Qt::CaseInsensitive) == 0)
                entry.tags = itemsOf(field.second);
            else if (const QStringList items = itemsOf(field.second); !items.isEmpty())
                categories.append(name + QStringLiteral(": ") + items.join(QStringLiteral(", ")));
            else
                categories.append(name);
        }
    } else {
        entry.body = withNewlines(textOf(content));
    }
    // When the text is blank the category lines are the whole body, with no blank line before
    // them.
    if (!categories.isEmpty())
        entry.body =
            (entry.body.trimmed().isEmpty() ? QString() : entry.body + QStringLiteral("\n\n")) +
            categories.join(u'\n');
    return entry;
}

// Year and month are read from the file's name, "2024-03.txt"; a name without numbers in those
// places gives a year or month of 0, and each of its days is left out.
Result<> readMonth(const QString &path, const QString &shown, ImportBatch &batch)
{
    const QString name = QFileInfo(path).completeBaseName();
    const int year = name.left(4).toInt();
    const int month = name.mid(5, 2).toInt();
    const Result<QString> text = readText(path);
    if (!text.ok())
        return text.failure();
    YAML::Node days;
    try {
        days = YAML::Load(text->toStdString());
    } catch (const YAML::Exception &broken) {
        // yaml-cpp counts lines and columns from 0, the message from 1.
        return Failures::ofFile(path, Words::tr("The YAML breaks at line %1, column %2: %3.")
                                          .arg(broken.mark.line + 1)
                                          .arg(broken.mark.column + 1)
                                          .arg(QString::fromStdString(broken.msg)));
    }
    // An empty file is a month with no days, not a failure.
    if (days.IsNull())
        return {};
    if (!days.IsMap())
        return Failures::ofFile(path, Words::tr("It is not a month of RedNotebook: it maps no "
                                                "days to their texts."));
    for (const auto &day : days) {
        const QString number = textOf(day.first);
        const QString where = Words::tr("%1, day %2").arg(shown, number);
        bool isNumber = false;
        const int dayOfMonth = number.toInt(&isNumber);
        // QDate rejects day 0 or day 31 of April, so such keys are left out and reported as
        // "2024-04-31".
        const QDate date = isNumber && year > 0 ? QDate(year, month, dayOfMonth) : QDate();
        if (!date.isValid()) {
            batch.leftOut.push_back(noDay(where, QStringLiteral("%1-%2").arg(name, number)));
            continue;
        }
        batch.entries.push_back(entryOf(day.second, date, where));
    }
    return {};
}

} // namespace

// A folder is searched for YYYY-MM.txt files, taken in name order, which is calendar order; any
// other path is read as one month's file. A month that cannot be read or parsed fails the whole
// import.
Result<ImportBatch> readRedNotebook(const QString &path)
{
    static const QRegularExpression monthFile(QStringLiteral("^\\d{4}-\\d{2}\\.txt$"));
    QStringList files;
    const QFileInfo info(path);
    if (info.isDir()) {
        const QDir folder(path);
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
            if (monthFile.match(name).hasMatch())
                files.append(folder.filePath(name));
        }
    } else {
        files.append(path);
    }
    ImportBatch batch;
    for (const QString &file : files) {
        const std::size_t first = batch.entries.size();
        if (const Result<> read = readMonth(file, QFileInfo(file).fileName(), batch); !read.ok())
            return read.failure();
        // A month's days come in the order of the calendar, whatever the
        // file's order.
        std::stable_sort(
            batch.entries.begin() + qsizetype(first), batch.entries.end(),
            [](const ImportedEntry &a, const ImportedEntry &b) { return a.day < b.day; });
    }
    // Sorting only what this month added leaves earlier months in place; the stable sort keeps
    // equal days in file order.
    return batch;
}

} // namespace ImportReaders
