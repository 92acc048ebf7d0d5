// CSV as spreadsheets write it: a header row naming the columns, fields
// apart by commas or semicolons (or tabs), a field in double quotes holding
// any of them and line breaks, a quote inside it doubled. The header names
// the date, and the time, subject or title and text or body where there are
// such columns, in English or in the program's other languages.
#include "core/entrynames.h"
#include "core/regionalsettings.h"
#include "importreaders.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace ImportReaders
{

namespace
{

struct Row {
    int line = 0;
    QStringList fields;
};

// Picks the delimiter from the first line only, counting commas, semicolons and tabs outside
// quotes. A tab wins only when it outnumbers both others, and a semicolon only when it outnumbers
// commas; a tie or a line with none gives a comma. For example, "Date;Text,Tags" has one of each
// and so gives a comma.
QChar delimiterOf(QStringView text)
{
    const qsizetype end = text.indexOf(u'\n');
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar character : end < 0 ? text : text.first(end)) {
        if (character == u'"')
            quoted = !quoted;
        else if (!quoted && character == u',')
            ++commas;
        else if (!quoted && character == u';')
            ++semicolons;
        else if (!quoted && character == u'\t')
            ++tabs;
    }
    if (tabs > commas && tabs > semicolons)
        return u'\t';
    return semicolons > commas ? u';' : u',';
}

// Reads field by field. After each field, a delimiter starts the next field and anything else ends
// the row. Rows whose every field is blank once trimmed are dropped, so blank lines vanish but
// still count toward line numbers.
Result<std::vector<Row>> rowsOf(const QString &text, const QString &path)
{
    const QChar delimiter = delimiterOf(text);
    std::vector<Row> rows;
    int line = 1;
    Row row{line, {}};
    const qsizetype size = text.size();
    qsizetype i = 0;
    for (;;) {
        QString field;
        if (i < size && text[i] == u'"') {
            // A quoted field, to its closing quote.
            const int opened = line;
            for (++i;;) {
                if (i >= size)
                    return Failures::ofFile(
                        path, Words::tr("The CSV breaks at line %1: a field in quotes that "
                                        "begins there is never closed.")
                                  .arg(opened));
                // A doubled quote inside quotes stands for one quote character and does not close
                // the field.
                if (text[i] == u'"' && i + 1 < size && text[i + 1] == u'"') {
                    field += u'"';
                    i += 2;
                } else if (text[i] == u'"') {
                    ++i;
                    break;
                } else {
                    // Line breaks inside a quoted field are counted, so the rows after it keep
                    // their true line numbers.
                    line += text[i] == u'\n';
                    field += text[i++];
                }
            }
            // After a closing quote only the delimiter, a line break or the end of the text may
            // follow: "ab"c fails here.
            if (i < size && text[i] != delimiter && text[i] != u'\n')
                return Failures::ofFile(path, Words::tr("The CSV breaks at line %1: a field in "
                                                        "quotes goes on after its closing quote.")
                                                  .arg(line));
        } else {
            const qsizetype start = i;
            while (i < size && text[i] != delimiter && text[i] != u'\n')
                ++i;
            field = text.mid(start, i - start);
        }
        row.fields.append(field);
        if (i < size && text[i] == delimiter) {
            ++i;
            continue;
        }
        // The end of a row: a line break or the end of the text.
        if (std::any_of(row.fields.begin(), row.fields.end(),
                        [](const QString &value) { return !value.trimmed().isEmpty(); }))
            rows.push_back(std::move(row));
        // Steps past the line break. A text ending in a line break therefore stops here without an
        // empty last row, and a text ending mid-row stops too because i passes size.
        if (++i >= size)
            break;
        row = Row{++line, {}};
    }
    return rows;
}

// Gives the first header column, from left to right, whose trimmed lower-case name equals any of
// the names. The column's order decides, not the order of the names. It gives -1 when none
// matches.
int columnOf(const QStringList &header, std::initializer_list<const char *> names)
{
    for (qsizetype column = 0; column < header.size(); ++column) {
        const QString name = header[column].trimmed().toLower();
        for (const char *wanted : names) {
            if (name == QString::fromUtf8(wanted))
                return int(column);
        }
    }
    return -1;
}

// Tags are split at commas or semicolons, trimmed, and the empty ones dropped: "a; b,,c" gives a,
// b and c.
QStringList tagsOf(const QString &field)
{
    QStringList tags;
    for (const QString &tag : field.split(QRegularExpression(QStringLiteral("[,;]")))) {
        if (!tag.trimmed().isEmpty())
            tags.append(tag.trimmed());
    }
    return tags;
}

} // namespace

Result<ImportBatch> readCsv(const QString &path, const RegionalSettings &regional)
{
    const Result<QString> text = readText(path);
    if (!text.ok())
        return text.failure();
    const Result<std::vector<Row>> rows = rowsOf(text.value(), path);
    if (!rows.ok())
        return rows.failure();
    // A file with no rows, or only blank ones, imports nothing rather than failing.
    if (rows->empty())
        return ImportBatch{};
    const QStringList &header = rows->front().fields;
    const int date = columnOf(header, {"date", "day", "created", "date created", "creation date",
                                       "datum", "date de création", "jour", "fecha", "día", "dia"});
    const int time = columnOf(header, {"time", "uhrzeit", "zeit", "heure", "hora"});
    const int subject =
        columnOf(header, {"subject", "title", "headline", "heading", "betreff", "titel",
                          "überschrift", "titre", "sujet", "objet", "título", "titulo", "asunto"});
    const int body = columnOf(header, {"text", "body", "entry", "content", "contents", "note",
                                       "notes", "eintrag", "inhalt", "texte", "entrée", "contenu",
                                       "texto", "entrada", "contenido"});
    const int tags =
        columnOf(header, {"tags", "labels", "schlagwörter", "étiquettes", "etiquetas"});
    // A date column is required, and at least one of the subject and text columns.
    if (date < 0 || (subject < 0 && body < 0))
        return Failures::ofFile(path, Words::tr("Its first line names no columns for the date "
                                                "and the text (such as Date, Subject and Text)."));
    const EntryNames::DateKeyReader dates(regional);
    ImportBatch batch;
    // Starts at 1 to pass over the header row.
    for (std::size_t k = 1; k < rows->size(); ++k) {
        const Row &row = rows.value()[k];
        // Too many fields fails the whole import. Too few is allowed, because the field lambda
        // reads a missing column as empty.
        if (row.fields.size() > header.size())
            return Failures::ofFile(path, Words::tr("The CSV breaks at line %1: it has %2 "
                                                    "fields, and the header names %3.")
                                              .arg(row.line)
                                              .arg(row.fields.size())
                                              .arg(header.size()));
        const auto field = [&row](int column) {
            return column >= 0 && column < row.fields.size() ? row.fields[column] : QString();
        };
        const QString where = Words::tr("line %1").arg(row.line);
        // A date with its time ("2024-03-19 09:15", "3/19/2024 9:15 PM").
        const QString dateText = field(date).trimmed();
        // Looks for the first space or T. For "2024-03-19T09:15", blank is 10, the day is
        // "2024-03-19" and the rest is "09:15".
        const qsizetype blank = dateText.indexOf(QRegularExpression(QStringLiteral("[ T]")));
        const QString day = blank > 0 ? dateText.left(blank) : dateText;
        // Only the exact shape yyyy-mm-dd is read as ISO; every other date goes through the
        // regional date reader.
        const bool iso = day.size() == 10 && day[4] == u'-' && day[7] == u'-';
        const QDate parsed = iso ? isoDay(day) : dates.dayOf(day);
        // A row whose date cannot be read is set aside with its line and its text, and the rows
        // after it still import.
        if (!parsed.isValid() || parsed.year() < 1) {
            batch.leftOut.push_back(noDay(where, dateText));
            continue;
        }
        ImportedEntry entry;
        entry.day = parsed;
        entry.time = clockTime(field(time));
        // The time after the date is used only when there is no time column, even if that column's
        // field is empty.
        if (time < 0 && blank > 0)
            entry.time = clockTime(QStringView(dateText).sliced(blank + 1));
        entry.title = field(subject);
        entry.body = field(body);
        entry.tags = tagsOf(field(tags));
        entry.origin = where;
        batch.entries.push_back(std::move(entry));
    }
    return batch;
}

} // namespace ImportReaders
