#include "linewrapping.h"

namespace
{

constexpr int lineLimit = 70;

QString withoutLeadingBlanks(const QString &segment)
{
    qsizetype first = 0;
    while (first < segment.size() && segment.at(first) == u' ')
        ++first;
    return segment.mid(first);
}

} // namespace

namespace LineWrapping
{

const QString Indent(14, u' ');

QStringList wrapLine(const QString &line)
{
    if (line.size() <= lineLimit)
        return {Indent + line};

    QStringList printed;
    QString segment;
    // The counter restarts at 1 after a cut and is advanced before the next
    // character is taken, so later segments are cut one character earlier
    // than the first. Printed diaries have always looked like that.
    int counter = 1;
    for (qsizetype position = 0; position < line.size(); ++position, ++counter) {
        segment.append(line.at(position));
        if (segment.size() != lineLimit && counter != lineLimit)
            continue;
        while (position + 1 < line.size()) {
            const QChar next = line.at(++position);
            segment.append(next);
            if (next == u' ')
                break;
        }
        printed.append(Indent + withoutLeadingBlanks(segment));
        segment.clear();
        counter = 1;
    }
    if (!segment.isEmpty())
        printed.append(Indent + withoutLeadingBlanks(segment));
    return printed;
}

} // namespace LineWrapping
