#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "main_window/monthcalendar.h"
#include "shared/busypointer.h"
#include "shared/codepage.h"
#include "shared/moddiary.h"
#include "shared/regionalsettings.h"
#include "support/entryfixtures.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// A long session of random commands on the real window, checked after every
// command against a small model of what the grid, the diary files and the
// entry text files must hold. The seed comes from DIARY_SESSION_SEED (a fixed
// one by default) and the number of commands from DIARY_SESSION_COMMANDS; a
// failure names both and lists the commands that led to it.
namespace
{

using Rows = std::vector<GridRow>;

const QString Today = QStringLiteral("12-7-2026");
const QString Now = QStringLiteral("7:05:31 PM");
const QString Refused = QStringLiteral("\"()*/:<>?\\");

// Subjects and texts as the user types them: letter case, blanks, refused
// characters, characters the code page cannot hold, too long for the box.
const QStringList TypedSubjects = {
    "Dentist", "dentist", "LUNCH",     " lunch ",         "car", "Café", "   ", "", "a(b)c*",
    "Ωmega",   "x|y",     "it's mine", QString(80, u'w'), "Car"};
const QStringList TypedTexts = {"",
                                "hello",
                                "line one\nline two",
                                "Ωmega café €5",
                                "\n\nblank lines above\n",
                                "  spaced  ",
                                QString(150, u'l') + " long line"};
const QStringList DiaryNames = {"a.dry", "b.dry", "c.dry"};

struct Model {
    Rows rows; // data rows, without the blank last row
    QString fileName;
    bool modified = false;
    QMap<QString, QByteArray> diaries; // full path -> bytes
    QMap<QString, QString> texts;      // entry text file name -> text
    QString selectedKey = Today;       // the day picked on the calendar
};

QByteArray recordsOf(const Rows &rows)
{
    QByteArray bytes;
    for (const GridRow &row : rows) {
        CodePage::encodeField(row[0], 12, bytes);
        CodePage::encodeField(row[1], 12, bytes);
        CodePage::encodeField(row[2], 70, bytes);
        bytes.append('\r');
    }
    bytes.append(QByteArray(94, ' ') + '\r');
    return bytes;
}

QByteArray textFileBytes(const QString &text)
{
    QByteArray bytes = CodePage::encode(text);
    bytes.replace("\n", "\r\n");
    return bytes + "\r\n";
}

QString textFileName(const QString &subject, const QString &dateKey)
{
    return subject + u' ' + dateKey + QStringLiteral(".txt");
}

// What the subject box holds after typing: refused characters are dropped,
// others the code page cannot hold become '?', and it stops at 70.
QString subjectBoxAfterTyping(const QString &typed)
{
    QString box;
    for (const QChar character : typed) {
        if (Refused.contains(character) || box.size() >= 70)
            continue;
        box += CodePage::storable(QString(character));
    }
    return box;
}

bool subjectIsRefused(const QString &subject)
{
    return std::any_of(subject.begin(), subject.end(),
                       [](QChar character) { return Refused.contains(character); });
}

class Session
{
public:
    Session(TestDiary &diary, const QString &diaryFolder, quint32 seed)
        : diary_(diary), window_(diary.window()), folder_(diaryFolder), random_(seed)
    {
    }

    void runOne();
    QString problems() const;
    const QStringList &log() const { return log_; }

private:
    EntryGrid &grid() { return *window_.grid(); }
    bool chance(int percent) { return int(random_.bounded(100)) < percent; }
    template <typename T> const T &pick(const QList<T> &list)
    {
        return list[qsizetype(random_.bounded(quint32(list.size())))];
    }
    void trigger(const QString &name);
    void note(const QString &line) { log_.append(line); }

    void pickDay();
    void newEntry(bool byEdit);
    void editEntry();
    void deleteEntry();
    void searchEntry();
    void newDiary();
    void openDiary();
    void saveDiary();
    void saveDiaryAs();

    // What Add in the details dialog leads to: the questions and refusals
    // to expect (each answered at random) and what the model gains.
    void saveFromDialog(const QString &dateKey, const QString &subject, const QString &text,
                        const QString &time, ModalDialogs &dialogs);
    bool promptSave(ModalDialogs &dialogs);
    bool prepareAndWrite(ModalDialogs &dialogs);
    void write(const QString &path);

    TestDiary &diary_;
    frmDiary &window_;
    QString folder_;
    QRandomGenerator random_;
    Model model_;
    QStringList log_;
    QString dialogProblems_;
};

void Session::trigger(const QString &name)
{
    window_.findChild<QAction *>(name)->trigger();
}

void Session::runOne()
{
    if (chance(6)) {
        pickDay();
        return;
    }
    const int which = int(random_.bounded(100));
    if (which < 28)
        newEntry(false);
    else if (which < 42)
        editEntry();
    else if (which < 54)
        deleteEntry();
    else if (which < 62)
        searchEntry();
    else if (which < 68)
        newDiary();
    else if (which < 78)
        openDiary();
    else if (which < 90)
        saveDiary();
    else
        saveDiaryAs();
}

void Session::saveFromDialog(const QString &dateKey, const QString &subject, const QString &text,
                             const QString &time, ModalDialogs &dialogs)
{
    auto cancelDetails = [&dialogs] {
        dialogs.expect(QStringLiteral("frmDiaryDetails"),
                       [](QWidget *d) { clickButton(d, "cmdCancel"); });
    };
    const QString lowered = RegionalSettings::current().toLower(subject);
    if (lowered.trimmed().isEmpty()) {
        note(QStringLiteral("  refused: no subject"));
        dialogs.expectMessage(QStringLiteral("Subject must be entered."), QStringLiteral("Diary"),
                              QMessageBox::Information);
        cancelDetails();
        return;
    }
    if (subjectIsRefused(lowered)) {
        note(QStringLiteral("  refused: characters"));
        dialogs.expect(QStringLiteral("QMessageBox"), [](QWidget *d) {
            qobject_cast<QMessageBox *>(d)->button(QMessageBox::Ok)->click();
        });
        cancelDetails();
        return;
    }
    const auto found = std::find_if(model_.rows.begin(), model_.rows.end(), [&](const GridRow &r) {
        return r[0] == dateKey && r[2] == lowered;
    });
    const QString name = textFileName(lowered, dateKey);
    if (found != model_.rows.end()) {
        const bool yes = chance(70);
        note(QStringLiteral("  overwrite? %1").arg(yes ? "yes" : "no"));
        dialogs.expectMessage(QStringLiteral("This Subject and Date already exists for this "
                                             "Diary file. Modify this existing Subject code by "
                                             "over writing?"),
                              QStringLiteral("Over Write?"), QMessageBox::Question,
                              yes ? QMessageBox::Yes : QMessageBox::No);
        if (!yes) {
            cancelDetails();
            return;
        }
        (*found)[1] = time;
    } else if (model_.texts.contains(name)) {
        note(QStringLiteral("  refused: another diary's entry"));
        dialogs.expectMessage(QStringLiteral("Already Exist for another Diary"),
                              QStringLiteral("Already Exist"), QMessageBox::Information);
        cancelDetails();
        return;
    } else {
        model_.rows.push_back({dateKey, time, lowered});
    }
    model_.texts[name] = text;
    model_.modified = true;
}

void Session::pickDay()
{
    const int day = 1 + int(random_.bounded(28));
    note(QStringLiteral("pick day %1").arg(day));
    MonthCalendar *calendar = window_.calendar();
    for (int index = 0; index < MonthCalendar::CellCount; ++index) {
        if (calendar->dayCell(index)->text() == QString::number(day)) {
            QTest::mouseClick(calendar->dayCell(index), Qt::LeftButton);
            break;
        }
    }
    model_.selectedKey = QStringLiteral("12-%1-2026").arg(day);
    dialogProblems_.clear();
}

void Session::newEntry(bool byEdit)
{
    const QString typedSubject = pick(TypedSubjects);
    const QString typedText = pick(TypedTexts);
    note(QStringLiteral("new entry%1 subject \"%2\" text \"%3\"")
             .arg(byEdit ? " (edit on the blank row)" : "", typedSubject, typedText.left(20)));
    const QString subject = subjectBoxAfterTyping(typedSubject);
    const QString text = CodePage::storable(typedText);
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [=](QWidget *d) {
        typeEntry(d, typedSubject, typedText);
        clickButton(d, "cmdAdd");
    });
    saveFromDialog(model_.selectedKey, subject, text, Now, dialogs);
    if (byEdit) {
        grid().setRow(grid().rows() - 1);
        trigger(QStringLiteral("mnuGridItem1"));
    } else {
        trigger(QStringLiteral("mnuGridItem0"));
    }
    dialogProblems_ = dialogs.problems();
}

void Session::editEntry()
{
    if (model_.rows.empty() || chance(10)) {
        newEntry(true);
        return;
    }
    const int index = int(random_.bounded(quint32(model_.rows.size())));
    const GridRow row = model_.rows[std::size_t(index)];
    const QString name = textFileName(row[2], row[0]);
    const QString stored = model_.texts.value(name);
    const bool save = chance(70);
    const QString added = pick(TypedTexts);
    note(
        QStringLiteral("edit row %1 (%2), %3").arg(index + 1).arg(row[2], save ? "add" : "cancel"));
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [=, &dialogs](QWidget *d) {
        const ShownEntry shown = shownEntry(d);
        if (shown.subject != row[2] || shown.text != stored || shown.date != row[0])
            dialogs.fail(QStringLiteral("edit shows \"%1\" \"%2\"").arg(shown.subject, shown.text));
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
        saveFromDialog(row[0], row[2], stored + CodePage::storable(added), row[1], dialogs);
    grid().setRow(index + 1);
    trigger(QStringLiteral("mnuGridItem1"));
    dialogProblems_ = dialogs.problems();
}

void Session::deleteEntry()
{
    ModalDialogs dialogs;
    if (model_.rows.empty() || chance(8)) {
        note(QStringLiteral("delete on the blank row"));
        grid().setRow(grid().rows() - 1);
        dialogs.expectMessage(QStringLiteral("A Diary Entry must be selected from the grid to "
                                             "Delete."),
                              QStringLiteral("Diary"), QMessageBox::Information);
    } else {
        const int index = int(random_.bounded(quint32(model_.rows.size())));
        const bool yes = chance(70);
        note(QStringLiteral("delete row %1, %2").arg(index + 1).arg(yes ? "yes" : "no"));
        grid().setRow(index + 1);
        grid().setCol(0);
        dialogs.expectMessage(QStringLiteral("Delete the existing Diary Entry?"),
                              QStringLiteral("Delete"), QMessageBox::Question,
                              yes ? QMessageBox::Yes : QMessageBox::No);
        if (yes) {
            const GridRow row = model_.rows[std::size_t(index)];
            model_.texts.remove(textFileName(row[2], row[0]));
            model_.rows.erase(model_.rows.begin() + index);
            model_.modified = true;
        }
    }
    trigger(QStringLiteral("mnuGridItem2"));
    dialogProblems_ = dialogs.problems();
}

void Session::searchEntry()
{
    QString typed = chance(30) ? QString() : pick(TypedSubjects);
    typed.remove(QRegularExpression(QStringLiteral("[^a-zA-Z ]")));
    note(QStringLiteral("search \"%1\"").arg(typed));
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmSearch"), [typed](QWidget *d) {
        QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("txtSubject")), typed);
        clickButton(d, "cmdOK");
    });
    if (!model_.rows.empty()) {
        const QString wanted = typed.trimmed().toLower();
        const auto found =
            std::find_if(model_.rows.begin(), model_.rows.end(), [&](const GridRow &r) {
                return r[0] == Today && (wanted.isEmpty() || r[2] == wanted);
            });
        if (found == model_.rows.end()) {
            dialogs.expectMessage(QStringLiteral("Search Not Found."), QStringLiteral("Diary"),
                                  QMessageBox::Information);
        } else {
            const QString subject = (*found)[2];
            dialogs.expect(QStringLiteral("frmDiaryDetails"), [subject, &dialogs](QWidget *d) {
                if (shownEntry(d).subject != subject)
                    dialogs.fail(QStringLiteral("search opened \"%1\"").arg(shownEntry(d).subject));
                clickButton(d, "cmdCancel");
            });
        }
    }
    trigger(QStringLiteral("mnuGridItem3"));
    dialogProblems_ = dialogs.problems();
}

void Session::write(const QString &path)
{
    model_.fileName = path;
    model_.diaries[path] = recordsOf(model_.rows);
}

// Save of the current diary: a name first for an untitled one (or a cancel).
bool Session::prepareAndWrite(ModalDialogs &dialogs)
{
    if (model_.fileName.isEmpty()) {
        if (chance(15)) {
            note(QStringLiteral("  save dialog cancelled"));
            dialogs.expectFileDialog(QString());
            return false;
        }
        const QString path = QDir(folder_).filePath(pick(DiaryNames));
        note(QStringLiteral("  saved as %1").arg(QFileInfo(path).fileName()));
        dialogs.expectFileDialog(path);
        write(path);
        return true;
    }
    write(model_.fileName);
    return true;
}

bool Session::promptSave(ModalDialogs &dialogs)
{
    if (!model_.modified)
        return true;
    const bool yes = chance(50);
    note(QStringLiteral("  save first? %1").arg(yes ? "yes" : "no"));
    dialogs.expectMessage(QStringLiteral("Save file before exiting?"), QStringLiteral("Save File?"),
                          QMessageBox::Question, yes ? QMessageBox::Yes : QMessageBox::No);
    return !yes || prepareAndWrite(dialogs);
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
    trigger(QStringLiteral("mnuFileItem0"));
    dialogProblems_ = dialogs.problems();
}

void Session::openDiary()
{
    const QString path =
        QDir(folder_).filePath(chance(10) ? QStringLiteral("missing.dry") : pick(DiaryNames));
    note(QStringLiteral("File Open %1").arg(QFileInfo(path).fileName()));
    ModalDialogs dialogs;
    if (promptSave(dialogs)) {
        dialogs.expectFileDialog(path);
        if (model_.diaries.contains(path)) {
            Rows rows;
            const QByteArray bytes = model_.diaries[path];
            for (qsizetype at = 0; at + 95 <= bytes.size() - 95; at += 95) {
                rows.push_back({CodePage::decode(bytes.mid(at, 12)).trimmed(),
                                CodePage::decode(bytes.mid(at + 12, 12)).trimmed(),
                                CodePage::decode(bytes.mid(at + 24, 70)).trimmed()});
            }
            model_.rows = rows;
            model_.fileName = path;
            model_.modified = false;
        }
    }
    trigger(QStringLiteral("mnuFileItem1"));
    dialogProblems_ = dialogs.problems();
}

void Session::saveDiary()
{
    note(QStringLiteral("File Save"));
    ModalDialogs dialogs;
    if (prepareAndWrite(dialogs))
        model_.modified = false;
    trigger(QStringLiteral("mnuFileItem3"));
    dialogProblems_ = dialogs.problems();
}

void Session::saveDiaryAs()
{
    const QString path = QDir(folder_).filePath(pick(DiaryNames));
    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    bool writes = true;
    if (model_.diaries.contains(path)) {
        writes = chance(60);
        dialogs.expectMessage(QStringLiteral("This Diary file already exists. Replace existing "
                                             "Diary by over writing it?"),
                              QStringLiteral("Over Write?"), QMessageBox::Question,
                              writes ? QMessageBox::Yes : QMessageBox::No);
    }
    note(QStringLiteral("File Save As %1%2")
             .arg(QFileInfo(path).fileName(), writes ? "" : ", not replaced"));
    if (writes) {
        write(path);
        model_.modified = false;
    }
    trigger(QStringLiteral("mnuFileItem4"));
    dialogProblems_ = dialogs.problems();
}

QString Session::problems() const
{
    QStringList found;
    if (!dialogProblems_.isEmpty())
        found.append(dialogProblems_);
    const EntryGrid &grid = *window_.grid();
    Rows shown;
    for (int row = 1; row < grid.rows() - 1; ++row)
        shown.push_back({grid.cell(row, 0), grid.cell(row, 1), grid.cell(row, 2)});
    const int last = grid.rows() - 1;
    if (last < 1 || !grid.cell(last, 0).isEmpty() || !grid.cell(last, 1).isEmpty() ||
        !grid.cell(last, 2).isEmpty())
        found.append(QStringLiteral("the last grid row is not blank"));
    if (shown != model_.rows) {
        QStringList rows;
        for (int row = 1; row < grid.rows(); ++row)
            rows.append(gridRow(grid, row));
        found.append(QStringLiteral("the grid holds %1").arg(rows.join(QStringLiteral("; "))));
    }
    if (ModDiary::DiaryModified != model_.modified)
        found.append(QStringLiteral("DiaryModified is %1").arg(ModDiary::DiaryModified));
    const QString caption = model_.fileName.isEmpty() ? frmDiary::UntitledCaption
                                                      : frmDiary::CaptionPrefix + model_.fileName;
    if (window_.windowTitle() != caption)
        found.append(QStringLiteral("the caption is %1").arg(window_.windowTitle()));
    if (BusyPointer::isBusy())
        found.append(QStringLiteral("the busy pointer was left on"));

    QStringList diaryFiles;
    for (auto it = model_.diaries.begin(); it != model_.diaries.end(); ++it) {
        diaryFiles.append(QFileInfo(it.key()).fileName());
        if (fileBytes(it.key()) != it.value())
            found.append(QStringLiteral("%1 differs from the diary saved").arg(it.key()));
    }
    QStringList inFolder = QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    inFolder.sort();
    diaryFiles.sort();
    if (inFolder != diaryFiles)
        found.append(QStringLiteral("the diary folder holds %1").arg(inFolder.join(", ")));

    QStringList textFiles =
        QDir(diary_.programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    textFiles.sort();
    QStringList expectedTexts = model_.texts.keys();
    expectedTexts.sort();
    if (textFiles != expectedTexts)
        found.append(QStringLiteral("the program folder holds %1").arg(textFiles.join(", ")));
    for (auto it = model_.texts.begin(); it != model_.texts.end(); ++it) {
        if (fileBytes(diary_.filePath(it.key())) != textFileBytes(it.value()))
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
    void commandsKeepGridFilesAndModelEqual();
};

void tst_RandomSession::commandsKeepGridFilesAndModelEqual()
{
    const quint32 seed = numberFromEnvironment("DIARY_SESSION_SEED", 20261207);
    const quint32 commands = numberFromEnvironment("DIARY_SESSION_COMMANDS", 2500);
    TestDiary diary;
    QTemporaryDir diaries;
    QVERIFY(diaries.isValid());
    Session session(diary, diaries.path(), seed);

    for (quint32 done = 0; done < commands; ++done) {
        session.runOne();
        const QString problems = session.problems();
        if (problems.isEmpty())
            continue;
        QStringList steps = session.log();
        QFAIL(qPrintable(
            QStringLiteral("After command %1 of the session with DIARY_SESSION_SEED=%2:\n%3\n\n"
                           "Commands:\n%4")
                .arg(done + 1)
                .arg(seed)
                .arg(problems, steps.join(u'\n'))));
    }
    QCOMPARE(leftoverWindows(), QString());
}

QTEST_MAIN(tst_RandomSession)
#include "tst_randomsession.moc"
