// Two computers, one diary, carried by a real sync engine: two Syncthing
// daemons on this machine, each with a home and a folder of its own, share
// the folder over the loopback address only, and a window of the diary runs
// against each folder with a HOME of its own. The windows talk through the
// files alone.
#include "core/conflictcopies.h"
#include "core/diary.h"
#include "core/environment.h"
#include "core/userfolders.h"
#include "main_window/frmdiary.h"
#include "support/entrydialog.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "widgets/entrygrid.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

const QString folderId = QStringLiteral("diary");
const QString dateKey = QStringLiteral("12-7-2026");
// Syncthing is given this long for each step; a step takes seconds.
constexpr int stepMilliseconds = 60000;

quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// One computer: its home, its Syncthing daemon and its diary window.
class Side
{
public:
    Side(const QString &root, const QString &name) : name_(name), home_(root + u'/' + name)
    {
        QDir().mkpath(syncthingHome());
    }

    const QString &name() const { return name_; }
    QString home() const { return home_; }
    QString syncthingHome() const { return home_ + QStringLiteral("/syncthing"); }
    // The entry folder of the installed program, which the user syncs; the
    // diary file is kept in it.
    QString folder() const { return home_ + QStringLiteral("/.local/share/Tallowmere/diary"); }
    QString diaryFile() const { return folder() + QStringLiteral("/diary.dry"); }
    QString deviceId;
    quint16 guiPort = 0;
    quint16 listenPort = 0;
    QByteArray apiKey;

    // The process's HOME and data folders are this computer's while it acts.
    void enter() const
    {
        qputenv("HOME", home_.toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home_ + QStringLiteral("/.local/share")).toLocal8Bit());
        qputenv("XDG_STATE_HOME", (home_ + QStringLiteral("/.local/state")).toLocal8Bit());
    }

    void openWindow()
    {
        enter();
        QDir().mkpath(folder());
        // As Environment::fromSystem() makes it for an installed program.
        environment_ =
            std::make_unique<Environment>(RegionalSettings(QLocale(QStringLiteral("en_US"))),
                                          UserFolders::data(QStandardPaths::AppDataLocation));
        environment_->fixClock(QDateTime(QDate(2026, 12, 7), QTime(19, 5, 31)));
        environment_->setJournalFolder(UserFolders::localState().value() +
                                       QStringLiteral("/journals"));
        window_ = std::make_unique<frmDiary>(diary_, *environment_);
        window_->show();
    }
    void closeWindow()
    {
        diary_.setModified(false);
        window_.reset();
    }

    frmDiary &window() { return *window_; }
    Diary &diary() { return diary_; }
    const Environment &environment() const { return *environment_; }

    void trigger(const char *item)
    {
        enter();
        window_->findChild<QAction *>(QLatin1String(item))->trigger();
    }

    QProcess daemon;

private:
    QString name_;
    QString home_;
    Diary diary_;
    std::unique_ptr<Environment> environment_;
    std::unique_ptr<frmDiary> window_;
};

// The user at both computers, answering what the diary asks once the sync
// tool has done its work: conflict copies are merged on computer a and left
// alone on b; two versions of a text are both kept. Other questions are the
// commands' own, answered where they are run.
class Answerer : public QObject
{
public:
    explicit Answerer(const QWidget *a) : a_(a)
    {
        connect(&timer_, &QTimer::timeout, this, &Answerer::poll);
        timer_.start(50);
    }

    // Offers are answered once the sync tool has settled, as a user reads
    // first.
    std::function<bool()> settled;
    int merged = 0;
    std::function<void(bool onA)> entering;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const bool onA = box->parentWidget() == a_;
        if (auto *both = box->findChild<QPushButton *>(QStringLiteral("cmdKeepBoth"))) {
            both->click();
        } else if (box->text().contains(QStringLiteral("Merge them into the diary now?"))) {
            if (!settled())
                return;
            if (entering)
                entering(onA);
            merged += onA ? 1 : 0;
            box->button(onA ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    }

    const QWidget *a_;
    QTimer timer_;
};

} // namespace

using Answer = Answerer;

class tst_Syncthing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void twoComputersKeepEveryEntry();

private:
    void startDaemon(Side &side, const Side &other);
    QJsonObject rest(const Side &side, const QByteArray &verb, const QString &path);
    void setLink(bool connected);
    bool connected();
    bool inSync();
    void scanAndWait();

    void addEntry(Side &side, const QString &subject, const QString &text);
    void editText(Side &side, const QString &subject, const QString &text);
    void deleteEntry(Side &side, const QString &subject);
    void save(Side &side);
    // Waits until the conflict copies that the link made have been merged
    // on computer a, and both computers hold the result.
    void mergeOnA(Answer &answers, int offers);

    QTemporaryDir root_;
    std::unique_ptr<Side> a_;
    std::unique_ptr<Side> b_;
    QByteArray savedHome_;
    QByteArray savedData_;
    QByteArray savedState_;
};

void tst_Syncthing::initTestCase()
{
    // For a look at the folders and the daemons' logs after a failure.
    if (qEnvironmentVariableIsSet("DIARY_KEEP_SYNC_FOLDERS"))
        root_.setAutoRemove(false);
    if (QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty())
        QSKIP("syncthing is not installed (the test command installs it)");
    QCoreApplication::setOrganizationName(QStringLiteral("Tallowmere"));
    QCoreApplication::setApplicationName(QStringLiteral("diary"));
    savedHome_ = qgetenv("HOME");
    savedData_ = qgetenv("XDG_DATA_HOME");
    savedState_ = qgetenv("XDG_STATE_HOME");
    a_ = std::make_unique<Side>(root_.path(), QStringLiteral("a"));
    b_ = std::make_unique<Side>(root_.path(), QStringLiteral("b"));
    for (Side *side : {a_.get(), b_.get()}) {
        QProcess generate;
        generate.setProcessChannelMode(QProcess::MergedChannels);
        generate.start(
            QStringLiteral("syncthing"),
            {QStringLiteral("generate"), QStringLiteral("--home=") + side->syncthingHome(),
             QStringLiteral("--no-default-folder"), QStringLiteral("--skip-port-probing")});
        QVERIFY(generate.waitForFinished(30000));
        const QRegularExpressionMatch id =
            QRegularExpression(QStringLiteral("Device ID: ([A-Z0-9-]+)"))
                .match(QString::fromUtf8(generate.readAll()));
        QVERIFY(id.hasMatch());
        side->deviceId = id.captured(1);
        side->guiPort = freePort();
        side->listenPort = freePort();
        side->apiKey = QByteArray::number(quint64(QRandomGenerator::global()->generate64()), 36);
        QDir().mkpath(side->folder() + QStringLiteral("/.stfolder"));
    }
    startDaemon(*a_, *b_);
    startDaemon(*b_, *a_);
    QTRY_VERIFY_WITH_TIMEOUT(connected(), stepMilliseconds);
}

void tst_Syncthing::cleanupTestCase()
{
    for (Side *side : {a_.get(), b_.get()}) {
        if (!side)
            continue;
        side->closeWindow();
        if (side->daemon.state() == QProcess::NotRunning)
            continue;
        rest(*side, "POST", QStringLiteral("/rest/system/shutdown"));
        if (!side->daemon.waitForFinished(10000))
            side->daemon.kill();
        side->daemon.waitForFinished(5000);
    }
    qputenv("HOME", savedHome_);
    qputenv("XDG_DATA_HOME", savedData_);
    qputenv("XDG_STATE_HOME", savedState_);
}

// Loopback only: no discovery, relays, NAT or usage reports; the folder is
// scanned when the test asks.
void tst_Syncthing::startDaemon(Side &side, const Side &other)
{
    const auto device = [](const Side &of) {
        return QStringLiteral("<device id=\"%1\" name=\"%2\" compression=\"metadata\" "
                              "introducer=\"false\"><address>tcp://127.0.0.1:%3</address>"
                              "</device>\n")
            .arg(of.deviceId, of.name())
            .arg(of.listenPort);
    };
    const QString config =
        QStringLiteral("<configuration version=\"36\">\n"
                       "<folder id=\"%1\" label=\"diary\" path=\"%2\" type=\"sendreceive\" "
                       "rescanIntervalS=\"3600\" fsWatcherEnabled=\"false\">"
                       "<maxConflicts>10</maxConflicts>\n"
                       "<device id=\"%3\"></device><device id=\"%4\"></device>\n"
                       "</folder>\n")
            .arg(folderId, side.folder(), side.deviceId, other.deviceId) +
        device(side) + device(other) +
        QStringLiteral("<gui enabled=\"true\" tls=\"false\"><address>127.0.0.1:%1</address>"
                       "<apikey>%2</apikey></gui>\n"
                       "<options><listenAddress>tcp://127.0.0.1:%3</listenAddress>"
                       "<globalAnnounceEnabled>false</globalAnnounceEnabled>"
                       "<localAnnounceEnabled>false</localAnnounceEnabled>"
                       "<relaysEnabled>false</relaysEnabled><natEnabled>false</natEnabled>"
                       "<urAccepted>-1</urAccepted><startBrowser>false</startBrowser>"
                       "<crashReportingEnabled>false</crashReportingEnabled>"
                       "<autoUpgradeIntervalH>0</autoUpgradeIntervalH>"
                       "<reconnectionIntervalS>1</reconnectionIntervalS></options>\n"
                       "</configuration>\n")
            .arg(side.guiPort)
            .arg(QString::fromLatin1(side.apiKey))
            .arg(side.listenPort);
    QFile file(side.syncthingHome() + QStringLiteral("/config.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(config.toUtf8());
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), side.home());
    environment.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
    side.daemon.setProcessEnvironment(environment);
    side.daemon.setProcessChannelMode(QProcess::MergedChannels);
    side.daemon.setStandardOutputFile(side.syncthingHome() + QStringLiteral("/log.txt"));
    side.daemon.start(QStringLiteral("syncthing"),
                      {QStringLiteral("serve"), QStringLiteral("--home=") + side.syncthingHome(),
                       QStringLiteral("--no-browser"), QStringLiteral("--no-restart")});
    QVERIFY(side.daemon.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        rest(side, "GET", QStringLiteral("/rest/system/ping")).value(u"ping").toString() ==
            QStringLiteral("pong"),
        stepMilliseconds);
}

// Blocking, without an event loop: the diary's windows must not ask
// anything in the middle of a request.
QJsonObject tst_Syncthing::rest(const Side &side, const QByteArray &verb, const QString &path)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, side.guiPort);
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(verb + ' ' + path.toUtf8() +
                 " HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\nX-API-Key: " + side.apiKey +
                 "\r\n\r\n");
    QByteArray answer;
    while (socket.waitForReadyRead(stepMilliseconds))
        answer += socket.readAll();
    answer += socket.readAll();
    return QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object();
}

// Pauses or resumes each computer's link to the other.
void tst_Syncthing::setLink(bool connected)
{
    const QByteArray verb = "POST";
    const QString action = connected ? QStringLiteral("resume") : QStringLiteral("pause");
    // Each side knows its own changes before they meet, as two computers
    // that were apart for a while do.
    if (connected) {
        for (Side *side : {a_.get(), b_.get()})
            rest(*side, verb, QStringLiteral("/rest/db/scan?folder=%1").arg(folderId));
    }
    rest(*a_, verb, QStringLiteral("/rest/system/%1?device=%2").arg(action, b_->deviceId));
    rest(*b_, verb, QStringLiteral("/rest/system/%1?device=%2").arg(action, a_->deviceId));
    if (connected)
        QTRY_VERIFY_WITH_TIMEOUT(this->connected(), stepMilliseconds);
}

bool tst_Syncthing::connected()
{
    const QJsonObject connections = rest(*a_, "GET", QStringLiteral("/rest/system/connections"))
                                        .value(u"connections")
                                        .toObject();
    return connections.value(b_->deviceId).toObject().value(u"connected").toBool();
}

// Both folders idle, neither needs anything, and each has what the other has.
bool tst_Syncthing::inSync()
{
    for (const auto &[side, other] :
         {std::pair{a_.get(), b_.get()}, std::pair{b_.get(), a_.get()}}) {
        const QJsonObject status =
            rest(*side, "GET", QStringLiteral("/rest/db/status?folder=%1").arg(folderId));
        if (status.value(u"state").toString() != QStringLiteral("idle") ||
            status.value(u"needTotalItems").toInt(-1) != 0)
            return false;
        const QJsonObject completion =
            rest(*side, "GET",
                 QStringLiteral("/rest/db/completion?folder=%1&device=%2")
                     .arg(folderId, other->deviceId));
        if (completion.value(u"completion").toDouble() < 100 ||
            completion.value(u"needItems").toInt(-1) != 0 ||
            completion.value(u"needDeletes").toInt(-1) != 0)
            return false;
    }
    return rest(*a_, "GET", QStringLiteral("/rest/db/status?folder=%1").arg(folderId))
               .value(u"globalSequence") ==
           rest(*b_, "GET", QStringLiteral("/rest/db/status?folder=%1").arg(folderId))
               .value(u"globalSequence");
}

void tst_Syncthing::scanAndWait()
{
    for (Side *side : {a_.get(), b_.get()})
        rest(*side, "POST", QStringLiteral("/rest/db/scan?folder=%1").arg(folderId));
    QTRY_VERIFY_WITH_TIMEOUT(inSync(), stepMilliseconds);
}

void tst_Syncthing::addEntry(Side &side, const QString &subject, const QString &text)
{
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        typeEntry(d, subject, text);
        clickButton(d, "cmdAdd");
    });
    side.trigger("mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
}

void tst_Syncthing::editText(Side &side, const QString &subject, const QString &text)
{
    side.window().grid()->setCurrentCell(side.diary().findEntry(dateKey, subject),
                                         Diary::SubjectColumn);
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        auto *box = d->findChild<QPlainTextEdit *>(QStringLiteral("text"));
        box->selectAll();
        typeKeys(box, text);
        clickButton(d, "cmdAdd");
    });
    dialogs.expectMessage(MessageText::EntryOverwriteQuestion, MessageText::OverwriteCaption,
                          QMessageBox::Question, QMessageBox::Yes);
    side.trigger("mnuGridItem1");
    VERIFY_DIALOGS(dialogs);
}

void tst_Syncthing::deleteEntry(Side &side, const QString &subject)
{
    side.window().grid()->setCurrentCell(side.diary().findEntry(dateKey, subject),
                                         Diary::SubjectColumn);
    ModalDialogs dialogs;
    dialogs.expectMessage(MessageText::DeleteQuestion, MessageText::DeleteCaption,
                          QMessageBox::Question, QMessageBox::Yes);
    side.trigger("mnuGridItem2");
    VERIFY_DIALOGS(dialogs);
}

void tst_Syncthing::save(Side &side)
{
    ModalDialogs dialogs;
    side.trigger("mnuFileItem3");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(!side.diary().isModified());
}

void tst_Syncthing::mergeOnA(Answer &answers, int offers)
{
    QTRY_VERIFY_WITH_TIMEOUT(answers.merged >= offers, stepMilliseconds);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), stepMilliseconds);
    scanAndWait();
}

void tst_Syncthing::twoComputersKeepEveryEntry()
{
    a_->openWindow();
    b_->openWindow();

    // A writes the first entries and saves the diary into the synced folder.
    addEntry(*a_, QStringLiteral("breakfast"), QStringLiteral("Porridge."));
    addEntry(*a_, QStringLiteral("walk"), QStringLiteral("Along the river."));
    {
        ModalDialogs naming;
        naming.expectFileDialog(a_->diaryFile());
        a_->trigger("mnuFileItem3");
        VERIFY_DIALOGS(naming);
    }
    scanAndWait();
    {
        ModalDialogs opening;
        opening.expectFileDialog(b_->diaryFile());
        b_->trigger("mnuFileItem1");
        VERIFY_DIALOGS(opening);
    }
    QCOMPARE(b_->diary().entryCount(), 2);

    // A adds more; B sees it without opening the diary again.
    addEntry(*a_, QStringLiteral("work"), QStringLiteral("Meetings."));
    save(*a_);
    scanAndWait();
    QTRY_COMPARE_WITH_TIMEOUT(b_->diary().entryCount(), 3, stepMilliseconds);
    QVERIFY(b_->window().windowTitle().contains(QStringLiteral("read again from disk")));

    Answer answers(&a_->window());
    answers.entering = [this](bool onA) { (onA ? a_ : b_)->enter(); };
    answers.settled = [this] { return inSync(); };

    // Apart, both add and save; together again, Syncthing keeps both files,
    // one as a conflict copy, which A merges.
    setLink(false);
    addEntry(*a_, QStringLiteral("lunch"), QStringLiteral("Soup."));
    save(*a_);
    addEntry(*b_, QStringLiteral("dinner"), QStringLiteral("Pasta."));
    save(*b_);
    setLink(true);
    mergeOnA(answers, 1);
    QTRY_COMPARE_WITH_TIMEOUT(b_->diary().entryCount(), 5, stepMilliseconds);
    QCOMPARE(a_->diary().entryCount(), 5);

    // Apart, both write the same entry's text; A keeps both in one.
    setLink(false);
    editText(*a_, QStringLiteral("work"), QStringLiteral("Meetings, and a report."));
    editText(*b_, QStringLiteral("work"), QStringLiteral("Meetings until noon."));
    setLink(true);
    mergeOnA(answers, 2);
    save(*a_);
    scanAndWait();
    save(*b_);
    scanAndWait();

    // Apart, A deletes an entry whose text B writes: the entry stays.
    setLink(false);
    deleteEntry(*a_, QStringLiteral("walk"));
    save(*a_);
    editText(*b_, QStringLiteral("walk"), QStringLiteral("Along the river, in the rain."));
    save(*b_);
    setLink(true);
    mergeOnA(answers, 3);

    // Both diaries hold every entry either side meant to keep, each text
    // whole; no conflict copy, journal or lock is left in the synced folders.
    const QStringList subjects = {QStringLiteral("breakfast"), QStringLiteral("walk"),
                                  QStringLiteral("work"), QStringLiteral("lunch"),
                                  QStringLiteral("dinner")};
    const QMap<QString, QByteArray> texts_ = {
        {QStringLiteral("breakfast"), "Porridge.\r\n"},
        {QStringLiteral("walk"), "Along the river, in the rain.\r\n"},
        {QStringLiteral("lunch"), "Soup.\r\n"},
        {QStringLiteral("dinner"), "Pasta.\r\n"}};
    for (Side *side : {a_.get(), b_.get()}) {
        QTRY_COMPARE_WITH_TIMEOUT(side->diary().entryCount(), subjects.size(), stepMilliseconds);
        QVERIFY(!side->diary().isModified());
        for (const QString &subject : subjects) {
            QVERIFY2(side->diary().findEntry(dateKey, subject) >= 0, qPrintable(subject));
            QFile text(side->environment().entryTextFile(subject, dateKey).value());
            QVERIFY(text.open(QIODevice::ReadOnly));
            const QByteArray bytes = text.readAll();
            if (subject != QStringLiteral("work")) {
                QCOMPARE(bytes, texts_.value(subject));
                continue;
            }
            // Both versions, whichever the sync tool kept under the name.
            for (const char *part :
                 {"Meetings, and a report.\r\n", "Meetings until noon.\r\n",
                  "\r\n\r\n----- The other version of this text, written elsewhere -----"
                  "\r\n\r\n"})
                QVERIFY2(bytes.contains(part), bytes.constData());
        }
        QCOMPARE(ConflictCopies::inFolder(side->folder()).size(), 0);
        QDirIterator all(side->folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString name = all.next();
            QVERIFY2(!name.contains(QStringLiteral(".journal")), qPrintable(name));
            QVERIFY2(!name.endsWith(QStringLiteral(".lock")), qPrintable(name));
        }
    }
    QCOMPARE(a_->diary().records().count(), b_->diary().records().count());
}

QTEST_MAIN(tst_Syncthing)
#include "tst_syncthing.moc"
