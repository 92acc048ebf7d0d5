/*
 * Drives File Back Up and Restore from Backup through the main window's menu, answers each dialog
 * through ModalDialogs in the order it is expected, and checks the results on disk with the unzip
 * program. makeDiary saves a diary of three entries whose first two texts sit in the entry folder,
 * and backUp writes zipPath() from it. The restore tests then empty or fill the entry folder
 * before restoring into it. A zip built by hand with ZipArchive::Writer checks that a name
 * reaching outside the entry folder stops the restore before anything is asked or written.
 */
#include "core/diaryfile.h"
#include "core/entrytextfile.h"
#include "exchange/ziparchive.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Entry text file names as makeDiary's addEntry calls give them, subject then date. Bar's entry is
// added without a text, so backUpUnzips expects it listed as missing.
const QString Dentist = QStringLiteral("dentist 12-7-2026.txt");
const QString Cafe = QStringLiteral("caf\u00e9 12-7-2026.txt");
const QString Bar = QStringLiteral("a|b 12-8-2026.txt");

// What unzip says, with its exit code.
std::pair<int, QByteArray> unzip(const QStringList &arguments)
{
    // Runs unzip and waits up to 60 seconds for it; only standard output is read, which the
    // listing and -p checks parse.
    QProcess process;
    process.start(QStringLiteral("unzip"), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput()};
}

// Clicks the dialog's push button with that object name, for custom buttons such as cmdSaveFirst
// or cmdKeep that QMessageBox::button cannot find by a standard role.
void clickButton(QWidget *dialog, const QString &name)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(name), Qt::LeftButton);
}

} // namespace

// File Back Up and Restore from Backup: the zip that any unzip program
// opens, the questions about unsaved changes and texts that are there, and
// the names that would lead out of the entry folder.
class tst_Backup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void backUpUnzips();
    void unsavedChangesAreAsked_data();
    void unsavedChangesAreAsked();
    void restores_data();
    void restores();
    void namesLeadingOutAreRefused_data();
    void namesLeadingOutAreRefused();

private:
    // A saved diary "week.dry" of three entries, whose texts are in the
    // entry folder but for the third one's.
    void makeDiary();
    // Lies inside out_, beside the diary file, so init gives each test function a fresh path with
    // nothing there yet.
    QString zipPath() const { return out_->filePath("week backup.zip"); }
    // Backs up through the menu into zipPath(); an empty message is any.
    void backUp(const QString &message = {}, QMessageBox::Icon icon = QMessageBox::Warning);

    // init rebuilds test_ and out_ for each test function; texts_ maps each entry text file name
    // to the exact bytes written, for byte-for-byte checks after unzipping or restoring.
    std::unique_ptr<TestDiary> test_;
    std::unique_ptr<QTemporaryDir> out_;
    QString diaryPath_;
    QMap<QString, QByteArray> texts_;
};

void tst_Backup::init()
{
    // Every test opens the backup with unzip, so each test function is skipped from init when
    // unzip is absent.
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        QSKIP("unzip is not installed, so the backup cannot be opened as a user would");
    test_ = std::make_unique<TestDiary>();
    out_ = std::make_unique<QTemporaryDir>();
    diaryPath_ = out_->filePath("week.dry");
}

void tst_Backup::cleanup()
{
    // The diary window is destroyed first, then leftoverWindows and isBusy must report nothing
    // left over.
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
    QVERIFY(!isBusy());
}

void tst_Backup::makeDiary()
{
    // texts_ holds the bytes from EntryTextFile::contentOf, which the entry folder and the zip are
    // later compared with; the café entry carries non-ASCII in both its name and its text, and the
    // third entry gets no text at all.
    texts_ = {{Dentist, EntryTextFile::contentOf("drill\nfill")},
              {Cafe, EntryTextFile::contentOf(QStringLiteral("cr\u00e8me \u2605"))}};
    test_->addEntry("12-7-2026", "7:05:31 PM", "dentist", texts_[Dentist]);
    test_->addEntry("12-7-2026", "8:00:00 PM", "caf\u00e9", texts_[Cafe]);
    test_->addEntry("12-8-2026", "9:00:00 AM", "a|b");
    // The diary must be on disk for the backup to copy; diaryPath_ is later compared byte for byte
    // with the unpacked and the restored copies.
    QVERIFY(DiaryFile::save(test_->diary(), diaryPath_).ok());
}

void tst_Backup::backUp(const QString &message, QMessageBox::Icon icon)
{
    ModalDialogs dialogs;
    // The save dialog is answered with zipPath(); then either any message box is accepted, or the
    // closing message must match its text, title and icon exactly.
    dialogs.expectFileDialog(zipPath());
    if (message.isEmpty())
        dialogs.expect("QMessageBox",
                       [](QWidget *box) { qobject_cast<QMessageBox *>(box)->accept(); });
    else
        dialogs.expectMessage(message, "Back Up", icon);
    test_->triggerMenu("mnuFileBackUp");
    VERIFY_DIALOGS(dialogs);
}

// The zip passes unzip -t, holds the diary file, the note and the texts
// byte for byte, and the closing message lists the text that is missing.
void tst_Backup::backUpUnzips()
{
    makeDiary();
    // Two texts are found, Bar is listed as missing, and the zip path appears with native
    // separators.
    backUp(QStringLiteral("The diary was backed up to %1.\n\nEntry texts in the backup: 2\n\nThese "
                          "texts are missing, so the backup does not hold them:\n    %2")
               .arg(QDir::toNativeSeparators(zipPath()), Bar),
           QMessageBox::Warning);
    // -t tests every member; -Z1 lists the names alone, one per line in stored order, so the diary
    // file and README come before the entries.
    QCOMPARE(unzip({"-t", zipPath()}).first, 0);
    const QStringList names =
        QString::fromUtf8(unzip({"-Z1", zipPath()}).second).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(names,
             QStringList({"week.dry", "README.txt", "entries/" + Dentist, "entries/" + Cafe}));

    // Unpacking into a new folder and comparing bytes shows that nothing was changed on the way,
    // such as line endings or the UTF-8 of the café text.
    const QString unpacked = out_->filePath("unpacked");
    QCOMPARE(unzip({"-q", zipPath(), "-d", unpacked}).first, 0);
    QCOMPARE(fileBytes(unpacked + "/week.dry"), fileBytes(diaryPath_));
    for (const QString &name : texts_.keys())
        QCOMPARE(fileBytes(unpacked + "/entries/" + name), texts_[name]);
    QVERIFY(fileBytes(unpacked + "/README.txt").contains("Restore from Backup"));
}

void tst_Backup::unsavedChangesAreAsked_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("entriesInZip");
    // untitled skips makeDiary, so the diary was never saved and is answered with No; entriesInZip
    // of -1 means no zip may exist afterwards, otherwise it counts the entries expected in the
    // zipped diary file.
    QTest::newRow("never saved, not now") << true << "No" << -1;
    QTest::newRow("save first") << false << "cmdSaveFirst" << 4;
    QTest::newRow("as on disk") << false << "cmdAsOnDisk" << 3;
    QTest::newRow("cancel") << false << "Cancel" << -1;
}

void tst_Backup::unsavedChangesAreAsked()
{
    QFETCH(bool, untitled);
    QFETCH(QString, answer);
    QFETCH(int, entriesInZip);
    if (!untitled)
        makeDiary();
    // The unsaved entry marks the diary modified, which is what brings up the question before the
    // save dialog.
    test_->addEntry("12-9-2026", "7:05:31 PM", "unsaved", "new");

    ModalDialogs dialogs;
    // No and Cancel are standard buttons found by role; the other answers are custom buttons found
    // by object name.
    dialogs.expect("QMessageBox", [answer](QWidget *box) {
        if (answer == "No" || answer == "Cancel")
            qobject_cast<QMessageBox *>(box)
                ->button(answer == "No" ? QMessageBox::No : QMessageBox::Cancel)
                ->click();
        else
            clickButton(box, answer);
    });
    // Only the answers that go on to back up expect the save dialog and the closing message.
    if (entriesInZip > 0) {
        dialogs.expectFileDialog(zipPath());
        dialogs.expect("QMessageBox",
                       [](QWidget *box) { qobject_cast<QMessageBox *>(box)->accept(); });
    }
    test_->triggerMenu("mnuFileBackUp");
    VERIFY_DIALOGS(dialogs);
    if (entriesInZip < 0) {
        QVERIFY(!QFileInfo::exists(zipPath()));
        return;
    }
    // -p writes the member to standard output. The file holds one fixed-length record per entry
    // plus one more: saving first gives 4 entries and 5 records, backing up as on disk 3 entries
    // and 4 records. Only the as-on-disk answer leaves the diary modified.
    const QByteArray diary = unzip({"-p", zipPath(), "week.dry"}).second;
    QCOMPARE(diary.size(), (entriesInZip + 1) * DiaryRecord::Length);
    QCOMPARE(test_->diary().isModified(), answer == "cmdAsOnDisk");
}

void tst_Backup::restores_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("forAll");
    QTest::addColumn<QByteArray>("dentistAfter");
    QTest::addColumn<bool>("besideIsBackups");
    QTest::addColumn<QString>("told");
    const QByteArray backups = EntryTextFile::contentOf("drill\nfill");
    const QByteArray theirs = "changed since\r\n";
    // full fills the entry folder before restoring; dentistAfter is the dentist text expected
    // afterwards, backups being the backup's copy and theirs the changed one; besideIsBackups asks
    // for the backup's copy beside it under a (restored) name; told must appear in the closing
    // message.
    QTest::newRow("empty folder") << false << "" << false << backups << false
                                  << "put into the entry folder: 2";
    QTest::newRow("keep") << true << "cmdKeep" << false << theirs << false << "there already: 1";
    QTest::newRow("replace") << true << "cmdReplace" << false << backups << false
                             << "there already: 1";
    QTest::newRow("keep both") << true << "cmdKeepBoth" << false << theirs << true
                               << "there already: 1";
    QTest::newRow("replace, and so the others")
        << true << "cmdReplace" << true << backups << false << "replaced by the backup's: 2";
}

// Into an empty entry folder everything comes back; into a full one a text
// that is the same is left alone and one that differs is asked about, once
// for all of them when the user says so.
void tst_Backup::restores()
{
    QFETCH(bool, full);
    QFETCH(QString, answer);
    QFETCH(bool, forAll);
    makeDiary();
    // Every file is removed from the entry folder after the backup, so whatever is there
    // afterwards came from the restore.
    backUp();
    for (const QString &name : QDir(test_->entryFolder()).entryList(QDir::Files))
        QVERIFY(QFile::remove(test_->entryFolder() + u'/' + name));
    if (full) {
        // The dentist text now differs from the backup's and is asked about; the café text is
        // equal and left alone, except with forAll, where it differs too and the one answer covers
        // both, giving the count of 2.
        writeFileBytes(test_->entryFolder() + u'/' + Dentist, "changed since\r\n");
        writeFileBytes(test_->entryFolder() + u'/' + Cafe, forAll ? "other\r\n" : texts_[Cafe]);
    }

    const QString restored = out_->filePath("restored.dry");
    ModalDialogs dialogs;
    // The restore asks first for the zip, then for where to write the restored diary file.
    dialogs.expectFileDialog(zipPath());
    dialogs.expectFileDialog(restored);
    if (full)
        dialogs.expect("QMessageBox", [answer, forAll](QWidget *box) {
            if (forAll)
                box->findChild<QCheckBox *>("chkSameForAll")->setChecked(true);
            clickButton(box, answer);
        });
    QString closing;
    // The closing text is kept for the check on told; the box is answered with No when it has that
    // button, otherwise it is rejected.
    dialogs.expect("QMessageBox", [&closing](QWidget *box) {
        auto *message = qobject_cast<QMessageBox *>(box);
        closing = message->text();
        if (QAbstractButton *no = message->button(QMessageBox::No))
            no->click();
        else
            message->reject();
    });
    test_->triggerMenu("mnuFileRestore");
    VERIFY_DIALOGS(dialogs);

    // The café text ends as the backup's in every row, whether it was equal already, absent, or
    // replaced along with the others.
    QCOMPARE(fileBytes(restored), fileBytes(diaryPath_));
    QTEST(fileBytes(test_->entryFolder() + u'/' + Dentist), "dentistAfter");
    QCOMPARE(fileBytes(test_->entryFolder() + u'/' + Cafe), texts_[Cafe]);
    const QString beside = test_->entryFolder() + "/dentist 12-7-2026 (restored).txt";
    QFETCH(bool, besideIsBackups);
    QCOMPARE(QFileInfo::exists(beside), besideIsBackups);
    if (besideIsBackups)
        QCOMPARE(fileBytes(beside), texts_[Dentist]);
    QFETCH(QString, told);
    QVERIFY2(closing.contains(told), qPrintable(closing));
}

void tst_Backup::namesLeadingOutAreRefused_data()
{
    QTest::addColumn<QString>("name");
    // Each name resolves outside the entries folder: a parent step, an absolute path, a parent
    // step behind an escaped slash, and a Windows drive-relative name.
    QTest::newRow("up") << "../restored outside.txt";
    QTest::newRow("absolute") << "/abs";
    QTest::newRow("up, escaped") << "entries/..%2Frestored outside.txt";
    QTest::newRow("drive") << "C:x";
}

// Nothing is asked and nothing is written when a name in the zip would put
// a file outside the entry folder.
void tst_Backup::namesLeadingOutAreRefused()
{
    QFETCH(QString, name);
    const QString zip = out_->filePath("crafted.zip");
    QSaveFile file(zip);
    QVERIFY(file.open(QIODevice::WriteOnly));
    {
        // The writer sits in its own scope so it is gone before QSaveFile commits; week.dry holds
        // one record and a blank one, and the second member carries the name under test.
        ZipArchive::Writer writer(file);
        QVERIFY(writer.add("week.dry", record("12-7-2026", "", "x") + blankRecord, {}).ok());
        QVERIFY(writer.add(name, "outside\r\n", {}).ok());
        QVERIFY(writer.finish().ok());
    }
    QVERIFY(file.commit());

    ModalDialogs dialogs;
    dialogs.expectFileDialog(zip);
    dialogs.expectMessage("Nothing was restored.\n\nThe backup holds " + name +
                              ", a name that would lead out of its folder.",
                          "Restore from Backup", QMessageBox::Warning);
    test_->triggerMenu("mnuFileRestore");
    VERIFY_DIALOGS(dialogs);
    // The entry folder stays empty and no file appears beside it, so the refusal came before any
    // text was written.
    QCOMPARE(QDir(test_->entryFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
    QVERIFY(!QFileInfo::exists(test_->entryFolder() + "/../restored outside.txt"));
}

QTEST_MAIN(tst_Backup)
#include "tst_backup.moc"
