#include "core/entrytextfile.h"
#include "main_window/frmdiary.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"
#include "widgets/entrygrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// File Import through the real dialog: a jrnl journal previewed and imported
// into the open diary, and its texts gone again once the diary is closed
// without a save.
class tst_ImportWindow : public QObject
{
    Q_OBJECT

private slots:
    void importThenCloseWithoutSaving();
};

void tst_ImportWindow::importThenCloseWithoutSaving()
{
    TestDiary test;
    test.addEntry("3-19-2024", "8:00:00 AM", "lunch", "Soup\r\n");
    QTemporaryDir source;
    const QString journal = source.filePath(QStringLiteral("journal.txt"));
    writeFileBytes(journal, "[2024-03-19 09:15] Lunch. Bread this time.\n\n"
                            "[2024-03-20 18:30] Walk *\nBy the river.\n");

    ModalDialogs dialogs;
    QString counts;
    int previewed = 0;
    dialogs.expect(QStringLiteral("frmImport"), [&](QWidget *dialog) {
        auto *path = dialog->findChild<QLineEdit *>(QStringLiteral("txtSource"));
        QTest::keyClicks(path, journal);
        QTest::keyClick(path, Qt::Key_Return);
        counts = dialog->findChild<QLabel *>(QStringLiteral("lblCounts"))->text();
        previewed =
            dialog->findChild<QTableView *>(QStringLiteral("grdEntries"))->model()->rowCount();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdImport")),
                          Qt::LeftButton);
    });
    dialogs.expectMessage(QStringLiteral("Entries imported: 2. Save the diary to keep them."),
                          QStringLiteral("Import"), QMessageBox::Information);
    test.triggerMenu("mnuFileImport");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(previewed, 2);
    QCOMPARE(counts, QStringLiteral("To add: 2. Already in the diary, skipped: 0. Changed on the "
                                    "way: 1. Left out: 0."));

    // The same day and subject with another text is marked; the grid shows
    // the new rows, the first of them current.
    QCOMPARE(test.diary().entryCount(), 3);
    QCOMPARE(test.diary().row(1), (EntryRow{"3-19-2024", "9:15:00 AM", "lunch [imported]"}));
    QCOMPARE(test.diary().row(2), (EntryRow{"3-20-2024", "6:30:00 PM", "walk"}));
    QCOMPARE(test.grid().currentRow(), 1);
    QVERIFY(test.diary().isModified());
    const QString lunch = test.entryFile("lunch [imported]", "3-19-2024");
    const QString walk = test.entryFile("walk", "3-20-2024");
    QCOMPARE(fileBytes(lunch), QByteArray("Bread this time.\r\n"));
    QCOMPARE(fileBytes(walk), QByteArray("By the river.\r\n\r\nStarred\r\n"));

    // Closed without saving: the import's texts go, the diary's own stays,
    // and the source is as it was.
    dialogs.expectMessage(MessageText::SaveQuestion, MessageText::SaveCaption,
                          QMessageBox::Question, QMessageBox::No);
    QVERIFY(test.window().close());
    VERIFY_DIALOGS(dialogs);
    QVERIFY(!QFileInfo::exists(lunch));
    QVERIFY(!QFileInfo::exists(walk));
    QCOMPARE(fileBytes(test.entryFile("lunch", "3-19-2024")), QByteArray("Soup\r\n"));
    QCOMPARE(fileBytes(journal), QByteArray("[2024-03-19 09:15] Lunch. Bread this time.\n\n"
                                            "[2024-03-20 18:30] Walk *\nBy the river.\n"));
}

QTEST_MAIN(tst_ImportWindow)
#include "tst_importwindow.moc"
