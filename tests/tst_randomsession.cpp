#include "core/diary.h"
#include "core/entryrow.h"
#include "main_window/frmdiary.h"
#include "support/entrydialog.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"
#include "widgets/entrygrid.h"
#include "widgets/monthcalendar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

// A long session of random commands on the real window, checked after every
// command against a small model of what the diary, the window, the diary
// files and the entry text files must hold. The model works out bytes, date
// keys and lower case on its own, from the table of characters below, so that
// it does not agree with the program merely by sharing its code.
//
// The seed comes from DIARY_SESSION_SEED (a fixed one by default) and the
// number of commands from DIARY_SESSION_COMMANDS; a failure names both and
// lists the commands that led to it.
namespace
{

using Rows = std::vector<EntryRow>;

// The day the test clock stands on; read when needed, since Moment is made
// in another file.
QDate today()
{
    return TestDiary::Moment.date();
}

// Every character the session types beyond printable ASCII, with the byte
// Windows-1252 stores for it and its lower case. Ω and ω are not in the code
// page: the subject box turns them into '?', and a free text that holds one
// is written as UTF-8 behind a byte-order mark.
struct Letter {
    char16_t character;
    unsigned char byte;
    char16_t lower;
};

const Letter OtherLetters[] = {{u'é', 0xE9, u'é'}, {u'É', 0xC9, u'é'}, {u'ü', 0xFC, u'ü'},
                               {u'Ü', 0xDC, u'ü'}, {u'ß', 0xDF, u'ß'}, {u'Æ', 0xC6, u'æ'},
                               {u'æ', 0xE6, u'æ'}, {u'Œ', 0x8C, u'œ'}, {u'œ', 0x9C, u'œ'},
                               {u'Ÿ', 0x9F, u'ÿ'}, {u'ÿ', 0xFF, u'ÿ'}, {u'€', 0x80, u'€'},
                               {u'Ω', '?', u'ω'},  {u'ω', '?', u'ω'}};

// Printable ASCII is its own byte, and only A to Z have another lower case.
std::optional<Letter> letterOf(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= 0x20 && code < 0x7F) {
        const char16_t lower = code >= u'A' && code <= u'Z' ? char16_t(code + 0x20) : code;
        return Letter{code, static_cast<unsigned char>(code), lower};
    }
    for (const Letter &letter : OtherLetters) {
        if (letter.character == code)
            return letter;
    }
    return std::nullopt;
}

// What the subject box shows for typed text: what the code page cannot hold
// is '?'.
QString storedText(const QString &typed)
{
    QString stored;
    for (const QChar character : typed) {
        const std::optional<Letter> letter = letterOf(character);
        stored += letter && letter->byte == '?' ? QChar(u'?') : character;
    }
    return stored;
}

QString lowerCase(const QString &text)
{
    QString lower;
    for (const QChar character : text) {
        const std::optional<Letter> letter = letterOf(character);
        lower += letter ? QChar(letter->lower) : character;
    }
    return lower;
}

QByteArray bytesOf(const QString &text)
{
    QByteArray bytes;
    for (const QChar character : text) {
        if (character == u'\n')
            bytes += "\r\n";
        else if (const std::optional<Letter> letter = letterOf(character))
            bytes += char(letter->byte);
    }
    return bytes;
}

// The characters of text that are neither in the table nor a line break.
QString outsideTable(const QString &text)
{
    QString outside;
    for (const QChar character : text) {
        if (character != u'\n' && !letterOf(character))
            outside += character;
    }
    return outside;
}

// Subjects and texts as the user types them: letter case, blanks, refused
// characters, letters beyond ASCII, a character the code page cannot hold,
// too long for the subject box.
const QStringList TypedSubjects = {"Dentist",  "dentist",   "LUNCH", " lunch ", "car",
                                   "Car",      "Café",      "CAFÉ",  "Müller",  "MÜLLER",
                                   "Straße",   "Æble",      "æBLE",  "Œuvre",   "ŸES",
                                   "€uro",     "   ",       "",      "a(b)c*",  "Ωmega",
                                   "x|y",      "it's mine", "wo:rk", "a<b>",    "ω",
                                   "so? what", "IDEA",      " Idea", "idea ",   QString(80, u'w')};
const QStringList TypedTexts = {"",
                                "hello",
                                "line one\nline two",
                                "Ωmega café €5",
                                "\n\nblank lines above\n",
                                "  spaced  ",
                                "Grüße, Æsop; Œuvres ÿ",
                                QString(150, u'l') + " long line"};
const QStringList DiaryNames = {"a.dry", "b.dry", "Grüße.dry"};

// The regional settings the session switches between: the United States,
// Germany (dotted keys), Hungary (whose short date is too long for a key, so
// keys are digits), Turkey (whose lower case of I the code page cannot
// hold), Egypt (Arabic digits and month names, which the code page lacks)
// and Japan (a date and time in Japanese letters).
const char *const Settings[] = {"en_US", "de_DE", "hu_HU", "tr_TR", "ar_EG", "ja_JP"};

// The characters the subject box drops as they are typed.
bool isRefused(QChar character)
{
    return QStringLiteral("\"()*/:<>?\\").contains(character);
}

// What the subject box holds after typing: refused characters are dropped,
// others the code page cannot hold become '?', and it stops at 70.
QString subjectBoxAfterTyping(const QString &typed)
{
    QString box;
    for (const QChar character : typed) {
        if (isRefused(character) || box.size() >= 70)
            continue;
        box += storedText(QString(character));
    }
    return box;
}

QString textFileName(const QString &subject, const QString &dateKey)
{
    return subject + u' ' + dateKey + QStringLiteral(".txt");
}

bool holdsOnly1252(const QString &text)
{
    return storedText(text) == text;
}

QByteArray textFileBytes(const QString &text)
{
    if (holdsOnly1252(text))
        return bytesOf(text) + "\r\n";
    return "\xEF\xBB\xBF" + text.toUtf8().replace("\n", "\r\n") + "\r\n";
}

// A field of a record: cut or filled with blanks to its width.
QByteArray field(const QString &text, int width)
{
    return bytesOf(text).leftJustified(width, ' ', true);
}

// Blanks around a field are not kept; other characters are.
QString withoutBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == u' ')
        ++first;
    while (end > first && text.at(end - 1) == u' ')
        --end;
    return text.mid(first, end - first);
}

QString rowText(const EntryRow &row)
{
    return row.date + u'|' + row.time + u'|' + row.subject;
}

struct SavedDiary {
    QByteArray bytes;
    Rows rows; // as Open reads them back
};

struct Model {
    Rows rows; // entries, without the blank last row
    QString fileName;
    bool modified = false;
    bool windowOpen = true;
    int regional = 0;                  // the regional settings in use, of Settings
    QDate selected = today();          // the day picked on the calendar
    int monthsShown = 0;               // the calendar's scroll bars, in months
    QMap<QString, SavedDiary> diaries; // full path -> what was saved there
    QMap<QString, QString> texts;      // entry text file name -> text
};

class Session
{
public:
    explicit Session(quint32 seed);

    bool isReady() const
    {
        return entries_.isValid() && diaries_.isValid() && printouts_.isValid();
    }
    void runOne();
    QString problems() const;
    const QStringList &log() const { return log_; }

private:
    frmDiary &window() { return diary_->window(); }
    EntryGrid &grid() { return diary_->grid(); }
    bool chance(int percent) { return int(random_.bounded(100)) < percent; }
    int below(int count) { return int(random_.bounded(quint32(count))); }
    template <typename T> const T &pick(const QList<T> &list)
    {
        return list[qsizetype(random_.bounded(quint32(list.size())))];
    }
    void note(const QString &line) { log_.append(line); }

    // A date key, and the test clock's time of day, as the regional settings
    // in use write them: M-d-yyyy and h:mm:ss AP in the United States,
    // dd.MM.yyyy in Germany, yyyy-MM-dd in Hungary, d.MM.yyyy in Turkey, and
    // HH:mm:ss in the last three.
    QString dateKey(QDate date) const;
    QString timeNow() const;
    QString storedTimeNow() const;

    void startWindow();
    void restart();
    void pickDay();
    void stepCalendar();
    void switchRegionalSettings();
    void newEntry();
    void editEntry();
    void doubleClickDay();
    void deleteEntry();
    void searchEntry();
    void newDiary();
    void openDiary(const QString &path);
    void saveDiary();
    void saveDiaryAs();
    void print();
    void closeWindow();

    // The entry dialog of a new entry on the day of dateKey, and of an entry
    // of the diary: what it must show, how it is answered, and what Add then
    // leads to.
    void expectNewEntry(const QString &dateKey, ModalDialogs &dialogs);
    void expectEntry(int index, ModalDialogs &dialogs);
    void saveFromDialog(const QString &dateKey, const QString &subject, const QString &text,
                        const QString &time, ModalDialogs &dialogs);
    bool promptSave(ModalDialogs &dialogs);
    bool prepareAndWrite(ModalDialogs &dialogs);
    void write(const QString &path);
    QString printoutProblem(const QString &pdfPath, const Rows &printed) const;

    QTemporaryDir entries_; // the entry folder of every window of the session
    QTemporaryDir diaries_;
    QTemporaryDir printouts_;
    const QString pdftotext_;
    std::unique_ptr<TestDiary> diary_;
    QRandomGenerator random_;
    Model model_;
    QStringList log_;
    QString dialogProblems_;
};

Session::Session(quint32 seed)
    : pdftotext_(QStandardPaths::findExecutable(QStringLiteral("pdftotext"))), random_(seed)
{
    startWindow();
}

QString Session::dateKey(QDate date) const
{
    const QString day = QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
    const QString month = QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
    switch (model_.regional) {
    case 1:
        return day + u'.' + month + u'.' + QString::number(date.year());
    case 2:
        return QString::number(date.year()) + u'-' + month + u'-' + day;
    case 3:
        return QString::number(date.day()) + u'.' + month + u'.' + QString::number(date.year());
    case 4:
        // Arabic digits: ASCII digits in the short date's order instead.
        return day + u'-' + month + u'-' + QString::number(date.year());
    case 5:
        return QString::number(date.year()) + u'-' + month + u'-' + day;
    default:
        return QStringLiteral("%1-%2-%3").arg(date.month()).arg(date.day()).arg(date.year());
    }
}

QString Session::timeNow() const
{
    switch (model_.regional) {
    case 0:
        return QStringLiteral("7:05:31 PM");
    case 4:
        return QStringLiteral("٧:٠٥:٣١ م");
    case 5:
        return QStringLiteral("19時05分31秒");
    default:
        return QStringLiteral("19:05:31");
    }
}

// The time as its record holds it: what the code page lacks is '?'.
QString Session::storedTimeNow() const
{
    switch (model_.regional) {
    case 4:
        return QStringLiteral("?:??:?? ?");
    case 5:
        return QStringLiteral("19?05?31?");
    default:
        return timeNow();
    }
}

// A fresh window over the session's entry folder, as when the program starts
// again: an untitled diary and today selected.
void Session::startWindow()
{
    diary_.reset();
    diary_ = std::make_unique<TestDiary>();
    diary_->environment().setEntryFolder(entries_.path());
    diary_->useRegionalSettings(Settings[model_.regional]);
    model_.rows.clear();
    model_.fileName.clear();
    model_.modified = false;
    model_.windowOpen = true;
    model_.selected = today();
    model_.monthsShown = 0;
}

void Session::runOne()
{
    dialogProblems_.clear();
    if (!model_.windowOpen) {
        restart();
        return;
    }
    const int which = below(100);
    if (which < 6)
        pickDay();
    else if (which < 12)
        stepCalendar();
    else if (which < 14)
        switchRegionalSettings();
    else if (which < 37)
        newEntry();
    else if (which < 48)
        editEntry();
    else if (which < 55)
        doubleClickDay();
    else if (which < 62)
        deleteEntry();
    else if (which < 70)
        searchEntry();
    else if (which < 73)
        newDiary();
    else if (which < 80)
        openDiary(QDir(diaries_.path())
                      .filePath(chance(10) ? QStringLiteral("missing.dry") : pick(DiaryNames)));
    else if (which < 88)
        saveDiary();
    else if (which < 93)
        saveDiaryAs();
    else if (which < 97)
        print();
    else
        closeWindow();
}

void Session::restart()
{
    const QString lastFile = model_.fileName;
    note(QStringLiteral("a fresh window"));
    startWindow();
    if (!lastFile.isEmpty() && chance(60))
        openDiary(lastFile);
}

void Session::pickDay()
{
    const int day = 1 + below(28);
    note(QStringLiteral("pick day %1").arg(day));
    QTest::mouseClick(diary_->dayCell(day), Qt::LeftButton);
    model_.selected = QDate(model_.selected.year(), model_.selected.month(), day);
}

// A step of the month or year scroll bar, or Today. The scroll bars count
// from today, so every step lands on today's day of the month shown.
void Session::stepCalendar()
{
    const int how = below(5);
    if (how == 4) {
        note(QStringLiteral("Today"));
        QTest::mouseClick(window().findChild<QPushButton *>(QStringLiteral("cmdToday")),
                          Qt::LeftButton);
        model_.monthsShown = 0;
    } else {
        const bool year = how >= 2;
        const bool forward = how % 2 == 0;
        note(QStringLiteral("%1 %2").arg(year ? "HSYear" : "HSMonth", forward ? "+1" : "-1"));
        window()
            .findChild<QScrollBar *>(year ? QStringLiteral("HSYear") : QStringLiteral("HSMonth"))
            ->triggerAction(forward ? QScrollBar::SliderSingleStepAdd
                                    : QScrollBar::SliderSingleStepSub);
        model_.monthsShown += (forward ? 1 : -1) * (year ? 12 : 1);
    }
    model_.selected = today().addMonths(model_.monthsShown);
}

void Session::switchRegionalSettings()
{
    model_.regional =
        (model_.regional + 1 + below(int(std::size(Settings)) - 1)) % int(std::size(Settings));
    note(QStringLiteral("regional settings %1").arg(QLatin1String(Settings[model_.regional])));
    diary_->useRegionalSettings(Settings[model_.regional]);
}

void Session::saveFromDialog(const QString &dateKey, const QString &subject, const QString &text,
                             const QString &time, ModalDialogs &dialogs)
{
    auto cancelDetails = [&dialogs] {
        dialogs.expect(QStringLiteral("frmDiaryDetails"),
                       [](QWidget *d) { clickButton(d, "cmdCancel"); });
    };
    // Blanks around the subject are not kept.
    const QString lowered = lowerCase(subject).trimmed();
    if (lowered.isEmpty()) {
        note(QStringLiteral("  refused: no subject"));
        dialogs.expectMessage(MessageText::SubjectMissing, MessageText::Diary,
                              QMessageBox::Information);
        cancelDetails();
        return;
    }
    if (std::any_of(lowered.begin(), lowered.end(), isRefused)) {
        note(QStringLiteral("  refused: characters"));
        dialogs.expectMessage(MessageText::SubjectRefused, MessageText::Diary,
                              QMessageBox::Information);
        cancelDetails();
        return;
    }
    const auto found = std::find_if(model_.rows.begin(), model_.rows.end(), [&](const EntryRow &r) {
        return r.date == dateKey && r.subject == lowered;
    });
    const QString name = textFileName(lowered, dateKey);
    if (found != model_.rows.end()) {
        const bool yes = chance(70);
        note(QStringLiteral("  overwrite? %1").arg(yes ? "yes" : "no"));
        dialogs.expectMessage(MessageText::EntryOverwriteQuestion, MessageText::OverwriteCaption,
                              QMessageBox::Question, yes ? QMessageBox::Yes : QMessageBox::No);
        if (!yes) {
            cancelDetails();
            return;
        }
        found->time = time;
    } else if (model_.texts.contains(name)) {
        note(QStringLiteral("  refused: another diary's entry"));
        dialogs.expectMessage(MessageText::OtherDiary, MessageText::OtherDiaryCaption,
                              QMessageBox::Information);
        cancelDetails();
        return;
    } else {
        model_.rows.push_back({dateKey, time, lowered});
    }
    model_.texts[name] = text;
    model_.modified = true;
}

void Session::expectNewEntry(const QString &dateKey, ModalDialogs &dialogs)
{
    const QString typedSubject = pick(TypedSubjects);
    const QString typedText = pick(TypedTexts);
    note(QStringLiteral("  new entry on %1, subject \"%2\" text \"%3\"")
             .arg(dateKey, typedSubject, typedText.left(20)));
    const QString time = timeNow();
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [=, &dialogs](QWidget *d) {
        const ShownEntry shown = shownEntry(d);
        if (shown.date != dateKey || shown.time != time || !shown.subject.isEmpty() ||
            !shown.text.isEmpty())
            dialogs.fail(QStringLiteral("a new entry shows %1 %2 \"%3\" \"%4\"")
                             .arg(shown.date, shown.time, shown.subject, shown.text));
        typeEntry(d, typedSubject, typedText);
        clickButton(d, "cmdAdd");
    });
    saveFromDialog(dateKey, subjectBoxAfterTyping(typedSubject), typedText, storedTimeNow(),
                   dialogs);
}

void Session::expectEntry(int index, ModalDialogs &dialogs)
{
    const EntryRow row = model_.rows[std::size_t(index)];
    const QString stored = model_.texts.value(textFileName(row.subject, row.date));
    const bool save = chance(70);
    const QString added = pick(TypedTexts);
    note(QStringLiteral("  opens entry %1 (%2), %3")
             .arg(index + 1)
             .arg(rowText(row), save ? "adds text" : "cancel"));
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [=, &dialogs](QWidget *d) {
        const ShownEntry shown = shownEntry(d);
        if (shown.date != row.date || shown.time != row.time || shown.subject != row.subject ||
            shown.text != stored)
            dialogs.fail(QStringLiteral("entry %1 shows %2 %3 \"%4\" \"%5\"")
                             .arg(rowText(row), shown.date, shown.time, shown.subject, shown.text));
        if (!save) {
            clickButton(d, "cmdCancel");
            return;
        }
        auto *box = d->findChild<QPlainTextEdit *>(QStringLiteral("text"));
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        const QStringList lines = added.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Return);
            typeKeys(box, lines[i]);
        }
        clickButton(d, "cmdAdd");
    });
    if (save)
        saveFromDialog(row.date, row.subject, stored + added, row.time, dialogs);
}

void Session::newEntry()
{
    note(QStringLiteral("Entry New"));
    ModalDialogs dialogs;
    expectNewEntry(dateKey(model_.selected), dialogs);
    diary_->triggerMenu(Menu::EntryNew);
    dialogProblems_ = dialogs.problems();
}

void Session::editEntry()
{
    ModalDialogs dialogs;
    if (model_.rows.empty() || chance(10)) {
        // On the header or the blank last row Edit starts a new entry.
        const bool header = chance(30);
        note(QStringLiteral("Entry Edit on the %1 row").arg(header ? "header" : "blank"));
        grid().setCurrentCell(header ? -1 : diary_->diary().entryCount(), Diary::SubjectColumn);
        expectNewEntry(dateKey(model_.selected), dialogs);
    } else {
        const int index = below(int(model_.rows.size()));
        note(QStringLiteral("Entry Edit on row %1").arg(index + 1));
        grid().setCurrentCell(index, Diary::SubjectColumn);
        expectEntry(index, dialogs);
    }
    diary_->triggerMenu(Menu::EntryEdit);
    dialogProblems_ = dialogs.problems();
}

// Opens the day's first entry in grid order, or a new entry on that day.
void Session::doubleClickDay()
{
    const int day = 1 + below(28);
    model_.selected = QDate(model_.selected.year(), model_.selected.month(), day);
    const QString key = dateKey(model_.selected);
    note(QStringLiteral("double-click day %1 (%2)").arg(day).arg(key));
    ModalDialogs dialogs;
    const auto found = std::find_if(model_.rows.begin(), model_.rows.end(),
                                    [&](const EntryRow &row) { return row.date == key; });
    if (found == model_.rows.end())
        expectNewEntry(key, dialogs);
    else
        expectEntry(int(found - model_.rows.begin()), dialogs);
    // A double-click starts with a click; QTest sends the second half alone.
    QLabel *cell = diary_->dayCell(day);
    QTest::mouseClick(cell, Qt::LeftButton);
    QTest::mouseDClick(cell, Qt::LeftButton);
    dialogProblems_ = dialogs.problems();
}

void Session::deleteEntry()
{
    ModalDialogs dialogs;
    if (model_.rows.empty() || chance(8)) {
        const bool header = chance(30);
        note(QStringLiteral("Entry Delete on the %1 row").arg(header ? "header" : "blank"));
        grid().setCurrentCell(header ? -1 : diary_->diary().entryCount(), Diary::SubjectColumn);
        dialogs.expectMessage(MessageText::NothingToDelete, MessageText::Diary,
                              QMessageBox::Information);
    } else {
        const int index = below(int(model_.rows.size()));
        const bool yes = chance(70);
        note(QStringLiteral("Entry Delete on row %1, %2").arg(index + 1).arg(yes ? "yes" : "no"));
        grid().setCurrentCell(index, below(3));
        dialogs.expectMessage(MessageText::DeleteQuestion, MessageText::DeleteCaption,
                              QMessageBox::Question, yes ? QMessageBox::Yes : QMessageBox::No);
        if (yes) {
            const EntryRow row = model_.rows[std::size_t(index)];
            model_.texts.remove(textFileName(row.subject, row.date));
            model_.rows.erase(model_.rows.begin() + index);
            model_.modified = true;
        }
    }
    diary_->triggerMenu(Menu::EntryDelete);
    dialogProblems_ = dialogs.problems();
}

// The search dialog's calendar starts on today; it may move a month and pick
// a day before searching.
void Session::searchEntry()
{
    QString typed = chance(30) ? QString() : pick(TypedSubjects);
    int months = chance(30) ? below(3) - 1 : 0;
    int day = chance(50) ? 1 + below(28) : 0;
    // Often an entry of the diary, by its subject as typed in any letter case.
    if (!model_.rows.empty() && chance(60)) {
        const EntryRow target = model_.rows[std::size_t(below(int(model_.rows.size())))];
        for (int month = -1; month <= 1; ++month) {
            const QDate shown = today().addMonths(month);
            for (int d = 1; d <= 28; ++d) {
                if (dateKey(QDate(shown.year(), shown.month(), d)) == target.date) {
                    months = month;
                    day = d;
                }
            }
        }
        QStringList ways = {target.subject, u' ' + target.subject + u' '};
        for (const QString &subject : TypedSubjects) {
            if (lowerCase(subject.trimmed()) == target.subject)
                ways.append(subject);
        }
        typed = pick(ways);
    }
    QDate searched = today().addMonths(months);
    if (day > 0)
        searched = QDate(searched.year(), searched.month(), day);
    note(QStringLiteral("Entry Search \"%1\" on %2").arg(typed, dateKey(searched)));
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmSearch"), [typed, months, day](QWidget *d) {
        auto *calendar = d->findChild<MonthCalendar *>();
        if (months != 0)
            calendar->findChild<QScrollBar *>(QStringLiteral("HSMonth"))
                ->triggerAction(months > 0 ? QScrollBar::SliderSingleStepAdd
                                           : QScrollBar::SliderSingleStepSub);
        if (day > 0)
            QTest::mouseClick(dayCellOf(calendar, day), Qt::LeftButton);
        typeKeys(d->findChild<QLineEdit *>(QStringLiteral("txtSubject")), typed);
        clickButton(d, "cmdOK");
    });
    if (!model_.rows.empty()) {
        const QString key = dateKey(searched);
        const QString wanted = lowerCase(typed.trimmed());
        const auto found =
            std::find_if(model_.rows.begin(), model_.rows.end(), [&](const EntryRow &row) {
                return row.date == key && (wanted.isEmpty() || lowerCase(row.subject) == wanted);
            });
        if (found == model_.rows.end()) {
            dialogs.expectMessage(MessageText::SearchNotFound, MessageText::Diary,
                                  QMessageBox::Information);
        } else {
            const EntryRow row = *found;
            note(QStringLiteral("  finds %1").arg(rowText(row)));
            dialogs.expect(QStringLiteral("frmDiaryDetails"), [row, &dialogs](QWidget *d) {
                const ShownEntry shown = shownEntry(d);
                if (shown.subject != row.subject || shown.date != row.date)
                    dialogs.fail(QStringLiteral("search opened %1 \"%2\" instead of %3")
                                     .arg(shown.date, shown.subject, rowText(row)));
                clickButton(d, "cmdCancel");
            });
        }
    }
    diary_->triggerMenu(Menu::EntrySearch);
    dialogProblems_ = dialogs.problems();
}

void Session::write(const QString &path)
{
    SavedDiary saved;
    for (const EntryRow &row : model_.rows) {
        saved.bytes += field(row.date, 12) + field(row.time, 12) + field(row.subject, 70) + '\r';
        saved.rows.push_back({withoutBlanks(row.date.left(12)), withoutBlanks(row.time.left(12)),
                              withoutBlanks(row.subject.left(70))});
    }
    saved.bytes += blankRecord;
    model_.fileName = path;
    model_.diaries[path] = saved;
}

// Save of the current diary: a name first for an untitled one (or a cancel).
bool Session::prepareAndWrite(ModalDialogs &dialogs)
{
    if (model_.fileName.isEmpty()) {
        if (chance(20)) {
            note(QStringLiteral("  save dialog cancelled"));
            dialogs.expectFileDialog(QString());
            return false;
        }
        const QString path = QDir(diaries_.path()).filePath(pick(DiaryNames));
        note(QStringLiteral("  saved as %1").arg(QFileInfo(path).fileName()));
        dialogs.expectFileDialog(path);
        write(path);
        return true;
    }
    write(model_.fileName);
    return true;
}

// The question before unsaved entries would be dropped; false when the
// command must not go on.
bool Session::promptSave(ModalDialogs &dialogs)
{
    if (!model_.modified)
        return true;
    const bool yes = chance(50);
    note(QStringLiteral("  save first? %1").arg(yes ? "yes" : "no"));
    dialogs.expectMessage(MessageText::SaveQuestion, MessageText::SaveCaption,
                          QMessageBox::Question, yes ? QMessageBox::Yes : QMessageBox::No);
    if (!yes)
        return true;
    if (!prepareAndWrite(dialogs))
        return false;
    model_.modified = false;
    return true;
}

void Session::newDiary()
{
    note(QStringLiteral("File New"));
    ModalDialogs dialogs;
    if (promptSave(dialogs)) {
        model_.rows.clear();
        model_.fileName.clear();
        model_.modified = false;
    }
    diary_->triggerMenu(Menu::FileNew);
    dialogProblems_ = dialogs.problems();
}

void Session::openDiary(const QString &path)
{
    note(QStringLiteral("File Open %1").arg(QFileInfo(path).fileName()));
    ModalDialogs dialogs;
    if (promptSave(dialogs)) {
        dialogs.expectFileDialog(path);
        if (model_.diaries.contains(path)) {
            model_.rows = model_.diaries[path].rows;
            model_.fileName = path;
            model_.modified = false;
        }
    }
    diary_->triggerMenu(Menu::FileOpen);
    dialogProblems_ = dialogs.problems();
}

void Session::saveDiary()
{
    note(QStringLiteral("File Save"));
    ModalDialogs dialogs;
    if (prepareAndWrite(dialogs))
        model_.modified = false;
    diary_->triggerMenu(Menu::FileSave);
    dialogProblems_ = dialogs.problems();
}

void Session::saveDiaryAs()
{
    const QString path = QDir(diaries_.path()).filePath(pick(DiaryNames));
    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    bool writes = true;
    if (model_.diaries.contains(path)) {
        writes = chance(60);
        dialogs.expectMessage(MessageText::DiaryOverwriteQuestion, MessageText::OverwriteCaption,
                              QMessageBox::Question, writes ? QMessageBox::Yes : QMessageBox::No);
    }
    note(QStringLiteral("File Save As %1%2")
             .arg(QFileInfo(path).fileName(), writes ? "" : ", not replaced"));
    if (writes) {
        write(path);
        model_.modified = false;
    }
    diary_->triggerMenu(Menu::FileSaveAs);
    dialogProblems_ = dialogs.problems();
}

// File Print: the selected entry or all of them, into a PDF file whose text
// pdftotext reads back. An entry whose text file is gone stops it with
// nothing printed.
void Session::print()
{
    if (pdftotext_.isEmpty()) {
        note(QStringLiteral("File Print skipped: no pdftotext"));
        return;
    }
    // Now and then no row or the blank last row, where nothing is selected.
    const int row = model_.rows.empty() || chance(15) ? (chance(50) ? -1 : int(model_.rows.size()))
                                                      : below(int(model_.rows.size()));
    grid().setCurrentCell(row, below(3));
    ModalDialogs dialogs;
    if (row < 0 || row == int(model_.rows.size())) {
        note(QStringLiteral("File Print with %1 row current").arg(row < 0 ? "no" : "the blank"));
        dialogs.expectMessage(MessageText::NothingToPrint, MessageText::NothingToPrintCaption,
                              QMessageBox::NoIcon);
        diary_->triggerMenu(Menu::FilePrint);
        dialogProblems_ = dialogs.problems();
        return;
    }
    const int answer = below(10); // 0: options cancelled, 1: print dialog cancelled
    const bool all = chance(50);
    note(QStringLiteral("File Print from row %1, %2")
             .arg(row)
             .arg(answer == 0   ? QStringLiteral("options cancelled")
                  : answer == 1 ? QStringLiteral("print dialog cancelled")
                  : all         ? QStringLiteral("all")
                                : QStringLiteral("selection")));
    const QString pdf = QDir(printouts_.path()).filePath(QStringLiteral("printout.pdf"));
    QFile::remove(pdf);
    dialogs.expect(QStringLiteral("frmPrint"), [answer, all](QWidget *d) {
        if (answer == 0) {
            clickButton(d, "cmdCancel");
            return;
        }
        if (all)
            d->findChild<QRadioButton *>(QStringLiteral("OptPrint1"))->click();
        clickButton(d, "cmdOK");
    });
    // The texts are read before the print dialog shows.
    Rows printed;
    QString missing;
    if (answer > 0) {
        printed = all ? model_.rows : Rows{model_.rows[std::size_t(row)]};
        for (const EntryRow &entry : printed) {
            const QString name = textFileName(entry.subject, entry.date);
            if (!model_.texts.contains(name)) {
                missing = name;
                break;
            }
        }
    }
    if (!missing.isEmpty()) {
        note(QStringLiteral("  %1 is missing").arg(missing));
        dialogs.expect(QStringLiteral("QMessageBox"), [missing, &dialogs](QWidget *d) {
            auto *box = qobject_cast<QMessageBox *>(d);
            if (!box->text().contains(missing) || box->windowTitle() != MessageText::Diary ||
                box->icon() != QMessageBox::Warning)
                dialogs.fail(QStringLiteral("the print failure says \"%1\"").arg(box->text()));
            box->button(QMessageBox::Ok)->click();
        });
    } else if (answer > 0) {
        dialogs.expectPrintDialog(answer == 1 ? QString() : pdf);
    }
    diary_->triggerMenu(Menu::FilePrint);
    dialogProblems_ = dialogs.problems();
    if (answer > 1 && missing.isEmpty()) {
        const QString problem = printoutProblem(pdf, printed);
        if (!problem.isEmpty())
            dialogProblems_ += u'\n' + problem;
    } else if (QFileInfo::exists(pdf)) {
        dialogProblems_ += QStringLiteral("\nnothing was to be printed, but the file was written");
    }
    QFile::remove(pdf);
}

// Each printed entry is its Date, Time and Subject lines and then its text.
// Where lines break depends on the page and the font, so the printout and
// the entries are compared without their blanks and line breaks.
QString Session::printoutProblem(const QString &pdfPath, const Rows &printed) const
{
    const auto withoutSpaces = [](const QString &text) {
        QString squeezed;
        for (const QChar character : text) {
            if (!character.isSpace())
                squeezed += character;
        }
        return squeezed;
    };
    QProcess process;
    process.start(pdftotext_, {QStringLiteral("-raw"), QStringLiteral("-enc"),
                               QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("pdftotext could not read the printout: %1")
            .arg(QString::fromLocal8Bit(process.readAllStandardError()));
    const QString found = withoutSpaces(QString::fromUtf8(process.readAllStandardOutput()));
    QString expected;
    for (const EntryRow &row : printed)
        expected +=
            withoutSpaces(QStringLiteral("Date %1 Time %2 Subject %3 %4")
                              .arg(row.date, row.time, row.subject,
                                   model_.texts.value(textFileName(row.subject, row.date))));
    if (found == expected)
        return {};
    return QStringLiteral("the printout holds\n  %1\ninstead of\n  %2").arg(found, expected);
}

// File Exit or the window's close: the save question when entries would be
// lost; the window stays open when the save was cancelled.
void Session::closeWindow()
{
    const bool byExit = chance(50);
    note(byExit ? QStringLiteral("File Exit") : QStringLiteral("close the window"));
    ModalDialogs dialogs;
    const bool closes = promptSave(dialogs);
    if (byExit)
        diary_->triggerMenu(Menu::FileExit);
    else
        window().close();
    model_.windowOpen = !closes;
    note(closes ? QStringLiteral("  closed") : QStringLiteral("  stays open"));
    dialogProblems_ = dialogs.problems();
}

QString Session::problems() const
{
    QStringList found;
    if (!dialogProblems_.isEmpty())
        found.append(dialogProblems_);
    const Diary &diary = diary_->diary();
    Rows shown;
    for (int row = 0; row + 1 < diary.rowCount(); ++row)
        shown.push_back(diary.row(row));
    if (!diary.row(diary.rowCount() - 1).isBlank())
        found.append(QStringLiteral("the last row is not blank"));
    if (shown != model_.rows) {
        QStringList rows;
        for (const EntryRow &row : shown)
            rows.append(rowText(row));
        found.append(QStringLiteral("the diary holds %1").arg(rows.join(QStringLiteral("; "))));
    }
    if (diary.isModified() != model_.modified)
        found.append(QStringLiteral("isModified() is %1").arg(diary.isModified()));
    const QString caption = model_.fileName.isEmpty() ? frmDiary::UntitledCaption
                                                      : frmDiary::CaptionPrefix + model_.fileName;
    if (diary_->window().windowTitle() != caption)
        found.append(QStringLiteral("the caption is %1").arg(diary_->window().windowTitle()));
    if (diary_->window().isVisible() != model_.windowOpen)
        found.append(model_.windowOpen ? QStringLiteral("the window closed")
                                       : QStringLiteral("the window stayed open"));
    if (diary_->window().SelectedDate() != model_.selected)
        found.append(QStringLiteral("the selected day is %1")
                         .arg(diary_->window().SelectedDate().toString(Qt::ISODate)));
    if (isBusy())
        found.append(QStringLiteral("the busy pointer was left on"));

    QStringList diaryFiles;
    for (auto it = model_.diaries.begin(); it != model_.diaries.end(); ++it) {
        diaryFiles.append(QFileInfo(it.key()).fileName());
        if (fileBytes(it.key()) != it.value().bytes)
            found.append(QStringLiteral("%1 differs from the diary saved").arg(it.key()));
    }
    QStringList inFolder = QDir(diaries_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    inFolder.sort();
    diaryFiles.sort();
    if (inFolder != diaryFiles)
        found.append(QStringLiteral("the diary folder holds %1").arg(inFolder.join(", ")));

    QStringList textFiles =
        QDir(entries_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    textFiles.sort();
    QStringList expectedTexts = model_.texts.keys();
    expectedTexts.sort();
    if (textFiles != expectedTexts)
        found.append(QStringLiteral("the entry folder holds %1").arg(textFiles.join(", ")));
    for (auto it = model_.texts.begin(); it != model_.texts.end(); ++it) {
        if (fileBytes(QDir(entries_.path()).filePath(it.key())) != textFileBytes(it.value()))
            found.append(QStringLiteral("%1 does not hold \"%2\"").arg(it.key(), it.value()));
    }
    return found.join(u'\n');
}

quint32 numberFromEnvironment(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

class tst_RandomSession : public QObject
{
    Q_OBJECT

private slots:
    void typedCharactersAreInTheModelsTable();
    void commandsKeepDiaryFilesAndModelEqual();
};

void tst_RandomSession::typedCharactersAreInTheModelsTable()
{
    for (const QStringList *typed : {&TypedSubjects, &TypedTexts, &DiaryNames}) {
        for (const QString &text : *typed)
            QVERIFY2(outsideTable(text).isEmpty(), qPrintable(text));
    }
}

void tst_RandomSession::commandsKeepDiaryFilesAndModelEqual()
{
    const quint32 seed = numberFromEnvironment("DIARY_SESSION_SEED", 20261207);
    const quint32 commands = numberFromEnvironment("DIARY_SESSION_COMMANDS", 1500);
    Session session(seed);
    QVERIFY(session.isReady());

    for (quint32 done = 0; done < commands; ++done) {
        session.runOne();
        const QString problems = session.problems();
        if (problems.isEmpty())
            continue;
        QFAIL(qPrintable(QStringLiteral("After command %1 of the session with "
                                        "DIARY_SESSION_SEED=%2 DIARY_SESSION_COMMANDS=%3:\n%4\n\n"
                                        "Commands:\n%5")
                             .arg(done + 1)
                             .arg(seed)
                             .arg(commands)
                             .arg(problems, session.log().join(u'\n'))));
    }
    QCOMPARE(leftoverWindows(), QString());
}

QTEST_MAIN(tst_RandomSession)
#include "tst_randomsession.moc"
