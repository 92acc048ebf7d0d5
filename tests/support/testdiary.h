#pragma once

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

class frmDiary;
class QLocale;

// A fresh main window on a fixed day (Monday 7 December 2026, 7:05:31 PM),
// with United States regional settings and a program folder of its own.
class TestDiary
{
public:
    static const QDateTime Moment;

    TestDiary();
    ~TestDiary();

    frmDiary &window() { return *window_; }
    QString programFolder() const { return folder_.path(); }
    QString filePath(const QString &name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    std::unique_ptr<frmDiary> window_;
};

// Uses the regional settings of a locale such as "en_US", "de_DE" or "C".
void useRegionalSettings(const char *localeName);

// Checks that no top-level window but the main windows is left open.
QString leftoverWindows();
