// Crash recovery through the real window: the copies killed editors left are
// offered at start in one list, restored as unsaved changes of their project
// or discarded, never over a project file that changed since without a
// question; and an editor keeps a copy of its own while its project is
// unsaved, also while it plays or a mouse button is held.
#include "uitest.h"

#include "edit/recovery/recoverylist.h"
#include "editor/editordocument.h"
#include "editor/listchoicedialog.h"
#include "editor/recoverydriver.h"
#include "model/commanddesc.h"
#include "model/commanditem.h"
#include "model/errorlog.h"
#include "model/scene.h"
#include "project/projectfile.h"
#include "project/recoverystore.h"
#include "project/windows1250.h"
#include "support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace velkon;
using namespace velkon::uitest;

class RecoveryTest : public TMainWindowTest {
    Q_OBJECT

    QString project_, other_, folder_;
    QDateTime copyTime_;

    QString Caption() const { return form_->windowHandle()->title(); }

    // One column of the recovery question's rows, top to bottom (0: the choice, 1: the copy).
    static QStringList Column(const QTreeWidget* list, int column) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(column);
        return texts;
    }

    QStringList CopyFiles() const {
        return QDir(folder_).entryList({QStringLiteral("*.info"), QStringLiteral("*.VKP")}, QDir::Files);
    }

    // A process id that no process has any more: the lock of a killed editor names it.
    qint64 DeadPid() {
        if (deadPid_ > 0) return deadPid_;
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        if (!gone.waitForStarted(10000)) return 0;
        deadPid_ = gone.processId();
        gone.waitForFinished(10000);
        return deadPid_;
    }
    qint64 deadPid_ = 0;

    // The copy an editor left when it was killed: the project (one red layer)
    // with the layer moved to left,100, written at time, its editing begun
    // from projectPath as it is now; the lock still there, naming a process
    // that is gone.
    void LeaveCopy(const QString& projectPath, const QDateTime& time, double left = 200) {
        TScene scene;
        QVERIFY(test::AddLayer(scene, QFileInfo(project_).absolutePath(), test::TLayerSpec().Named("Ball")));
        scene.Layers.At(0)->Left = left;
        scene.Layers.At(0)->Top = 100;
        const QByteArray text = EncodeWindows1250ForFile(ProjectText(scene));
        auto crashed = std::make_unique<TRecoveryStore>(folder_);
        QVERIFY(crashed->Ready());
        QVERIFY(crashed->Write(crashed->Token(), text, projectPath, time, {}, TFileStamp::Of(projectPath)));
        const QString lock = folder_ + QLatin1Char('/') + crashed->Id() + QStringLiteral(".lock");
        QByteArray held = test::ReadFile(lock);
        crashed.reset();
        const qint64 pid = DeadPid();
        QVERIFY(pid > 0);
        held = QByteArray::number(pid) + held.mid(held.indexOf('\n'));
        QVERIFY(test::WriteFile(lock, held));
    }

    // The project on disk (one red layer at 0,0), and the copy of it an
    // editor left when it was killed: the layer moved to 200,100.
    void LeaveCrashedCopy() {
        TScene scene;
        QVERIFY(test::AddLayer(scene, QFileInfo(project_).absolutePath(), test::TLayerSpec().Named("Ball")));
        WriteProject(scene, project_);
        copyTime_ = QDateTime::currentDateTimeUtc().addSecs(-90);
        LeaveCopy(project_, copyTime_);
    }

    static QString Local(const QDateTime& time) {
        return time.toLocalTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss"));
    }

    // The copy's row in the start's list.
    QString Row() const {
        return QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(project_), Local(copyTime_));
    }
    static QString ListText() {
        return QStringLiteral("Egy korábbi futás nem mentett változásai megmaradtak. Egyszerre egy projekt "
                              "állítható vissza; a megtartott másolatokat a következő indításkor újra felkínálja.");
    }

    // The left of the first layer in this editor's own copy; -1 without one.
    double OwnCopiedLeft() const {
        TRecoveryDriver* recovery = form_->Document.Recovery();
        if (!recovery) return -1;
        const QStringList texts =
            QDir(folder_).entryList({recovery->Store().Id() + QStringLiteral(".*.VKP")}, QDir::Files);
        if (texts.size() != 1) return -1;
        TScene back;
        TErrorLog log;
        try {
            ReadProject(back, folder_ + QLatin1Char('/') + texts.first(), log);
        } catch (...) {
            return -1;
        }
        return back.Layers.Count() ? back.Layers.At(0)->Left : -1;
    }

    // StartWindow with scripted dialogs that already hold answers: the
    // start's question comes while the window is being shown.
    bool StartAnswering(const QStringList& args, std::deque<std::optional<std::vector<int>>> lists,
                        std::deque<bool> yesNo = {}) {
        if (!dir_.isValid()) return false;
        dialogs_ = TScriptedDialogs();
        dialogs_.ListAnswers = std::move(lists);
        dialogs_.YesNoAnswers = std::move(yesNo);
        form_ = std::make_unique<TMainForm>(args);
        form_->Dialogs = &dialogs_;
        form_->Document.Places = TSettingsPlaces::In(dir_.path());
        form_->Document.RecoveryFolder = folder_;
        return ShowReady(*form_);
    }

    static double LeftIn(const QString& path) {
        TScene scene;
        TErrorLog log;
        ReadProject(scene, path, log);
        return scene.Layers.Count() ? scene.Layers.At(0)->Left : -1;
    }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("proj"))));
        project_ = dir_.filePath(QStringLiteral("proj/demo.VKP"));
        other_ = dir_.filePath(QStringLiteral("other.VKP"));
        folder_ = dir_.filePath(QStringLiteral("recovery"));
        TScene scene;
        WriteProject(scene, other_);
    }
    void cleanup() {
        StopWindow();
        QDir(folder_).removeRecursively();
    }

    // The list's one row says "restore", and Return (OK is the default
    // button) does: the copy is the project, unsaved, before the command
    // line's project, which it stands for; Ctrl+S writes it to its own file
    // and no copy is left.
    void returnRestoresTheCopyAndCtrlSWritesItToTheProject() {
        LeaveCrashedCopy();
        if (QTest::currentTestFailed()) return;
        QString title;
        QStringList rows, choices;
        TModalAnswer answer([&](QWidget* w) {
            auto* dialog = qobject_cast<TListChoiceDialog*>(w);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("Rows"));
            QVERIFY(list);
            choices = Column(list, 0);
            rows = Column(list, 1);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QVERIFY(StartWindow(RealDialogs, {other_}));
        QTRY_VERIFY(answer.Came());
        QCOMPARE(title, QStringLiteral("Helyreállítás"));
        QCOMPARE(rows, QStringList{Row()});
        QCOMPARE(choices, QStringList{QStringLiteral("Visszaállítja")});

        QTRY_COMPARE(Caption(), QStringLiteral("demo.VKP* - Velkon Editor v1.97"));
        QCOMPARE(form_->Scene.ProjectDir, QFileInfo(project_).absolutePath());
        QCOMPARE(form_->Scene.Layers.Count(), 1);
        QCOMPARE(form_->Scene.Layers.At(0)->Left, 200.0);
        form_->Scene.BackgroundColor = 0xDEDEDE; // the grey the frame checks look for
        const QImage frame = form_->Canvas->ReadFrame();
        QVERIFY2(Near(frame.pixel(210, 110), Red), qPrintable(Describe(frame.pixel(210, 110))));
        QVERIFY2(Near(frame.pixel(10, 10), Grey), qPrintable(Describe(frame.pixel(10, 10))));
        // The restored state has a copy of this editor's own; the old one is gone.
        TRecoveryDriver* recovery = form_->Document.Recovery();
        QVERIFY(recovery);
        QVERIFY(recovery->Store().HasCopy());
        const QStringList files = CopyFiles();
        QCOMPARE(files.size(), 2);
        for (const QString& name : files)
            QVERIFY2(name.startsWith(recovery->Store().Id()), qPrintable(name));
        // Nothing went wrong: the only line is the emptied undo ring's, as after an open.
        QStringList lines = form_->ErrorLog.Lines();
        lines.removeAll(QStringLiteral("UNDO PUFFER TÖRÖLVE!"));
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));

        form_->Scene.BackgroundColor = 0xFFFFFF;
        QTest::keyClick(form_->Canvas->OGLRenderPanel, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(Caption(), QStringLiteral("demo.VKP - Velkon Editor v1.97"));
        TScene saved;
        TErrorLog log;
        ReadProject(saved, project_, log);
        QCOMPARE(saved.Layers.At(0)->Left, 200.0);
        QCOMPARE(saved.Layers.At(0)->Top, 100.0);
        QCOMPARE(CopyFiles(), QStringList());
    }

    // Discarded: the copy goes and the command line's project opens.
    void discardingTheCopyOpensTheCommandLinesProject() {
        LeaveCrashedCopy();
        if (QTest::currentTestFailed()) return;
        QVERIFY(StartAnswering({project_}, {std::vector<int>{TRecoveryQuestion::choiceDiscard}}));
        QTRY_COMPARE(Caption(), QStringLiteral("demo.VKP - Velkon Editor v1.97"));
        QCOMPARE(dialogs_.Asked, QStringList{QStringLiteral("list:Helyreállítás|") + ListText()});
        QCOMPARE(dialogs_.Lists.front().Rows, QStringList{Row()});
        QCOMPARE(form_->Scene.Layers.At(0)->Left, 0.0);
        QCOMPARE(CopyFiles(), QStringList());
        TRecoveryStore later(folder_);
        QVERIFY(later.LeftCopies().isEmpty());
    }

    // An edit in the window gets a copy once the user pauses; New removes it.
    void anEditGetsACopyAndNewRemovesIt() {
        QVERIFY(StartWindow(ScriptedDialogs, {project_}));
        QTRY_VERIFY(form_->Document.Recovery());
        QTRY_COMPARE(Caption(), QStringLiteral("demo.VKP - Velkon Editor v1.97"));
        QVERIFY(dialogs_.Asked.isEmpty());
        TRecoveryStore& store = form_->Document.Recovery()->Store();
        QTest::qWait(300);
        QVERIFY(!store.HasCopy()); // nothing unsaved yet
        AddLayer(test::TLayerSpec().Named("Box").At(300, 300));
        form_->State.Undo.Record(TUndoBuffer::kindLayerAdd);
        form_->Scene.Saved = false;
        QTRY_VERIFY_WITH_TIMEOUT(store.HasCopy(), 5000);
        dialogs_.DefaultYesNo = true; // drop the unsaved project
        QTest::mouseClick(form_->ToolBar->NewSpeedButton, Qt::LeftButton);
        QVERIFY(!store.HasCopy());
        QCOMPARE(CopyFiles(), QStringList());
    }

    // A copy left at 10:00, then a later save of the project (the layer at
    // 999): the row says the file changed since and the copy is kept, not
    // restored, so Return and Ctrl+S leave the newer save alone. Restored on
    // purpose, the first Ctrl+S asks before it writes over that file, No
    // being the default.
    void aNewerSaveIsNeverRevertedWithoutAQuestion() {
        LeaveCrashedCopy(); // the project at 0, the copy at 200
        if (QTest::currentTestFailed()) return;
        TScene newer;
        QVERIFY(test::AddLayer(newer, QFileInfo(project_).absolutePath(), test::TLayerSpec().Named("Ball").At(999, 5)));
        WriteProject(newer, project_);
        const QByteArray saved = test::ReadFile(project_);
        const QString changedRow = Row() + QStringLiteral(" – A projektfájl a másolat óta megváltozott (%1)")
                                               .arg(Local(QFileInfo(project_).lastModified()));

        QStringList rows, choices;
        TModalAnswer answer([&](QWidget* w) {
            auto* dialog = qobject_cast<TListChoiceDialog*>(w);
            QVERIFY(dialog);
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("Rows"));
            QVERIFY(list);
            choices = Column(list, 0);
            rows = Column(list, 1);
            // The long row is seen whole: the question is as wide as it, and its tooltip holds it.
            QCOMPARE(list->topLevelItem(0)->toolTip(1), changedRow);
            QVERIFY2(list->viewport()->width() >=
                         list->columnWidth(0) + list->fontMetrics().horizontalAdvance(changedRow),
                     qPrintable(QString::number(list->viewport()->width())));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QVERIFY(StartWindow(RealDialogs, {project_}));
        QTRY_VERIFY(answer.Came());
        QCOMPARE(rows, QStringList{changedRow});
        QCOMPARE(choices, QStringList{QStringLiteral("Megtartja")});
        QTRY_COMPARE(Caption(), QStringLiteral("demo.VKP - Velkon Editor v1.97"));
        QCOMPARE(form_->Scene.Layers.At(0)->Left, 999.0);
        form_->Scene.Saved = false;
        QTest::keyClick(form_->Canvas->OGLRenderPanel, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(LeftIn(project_), 999.0);
        StopWindow();
        // Kept for the next start, where it is restored on purpose.
        TRecoveryStore later(folder_);
        QCOMPARE(later.LeftCopies().size(), 1);

        // Ctrl+S asks; No (the default answer of the script) writes nothing.
        QVERIFY(StartAnswering({project_}, {std::vector<int>{TRecoveryQuestion::choiceRestore}}));
        QTRY_COMPARE(Caption(), QStringLiteral("demo.VKP* - Velkon Editor v1.97"));
        QCOMPARE(form_->Scene.Layers.At(0)->Left, 200.0);
        QTest::keyClick(form_->Canvas->OGLRenderPanel, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs_.Asked.size(), 2);
        QVERIFY2(dialogs_.Asked[1].startsWith(
                     QStringLiteral("yesno:Mentés|A projektfájl a másolat óta megváltozott (%1): %2")
                         .arg(Local(QFileInfo(project_).lastModified()), QDir::toNativeSeparators(project_))),
                 qPrintable(dialogs_.Asked[1]));
        QCOMPARE(test::ReadFile(project_), saved);
        QCOMPARE(Caption(), QStringLiteral("demo.VKP* - Velkon Editor v1.97"));
        // Yes: written, and the next Ctrl+S asks no more.
        dialogs_.YesNoAnswers.push_back(true);
        QTest::keyClick(form_->Canvas->OGLRenderPanel, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(Caption(), QStringLiteral("demo.VKP - Velkon Editor v1.97"));
        QCOMPARE(LeftIn(project_), 200.0);
        form_->Scene.Saved = false;
        QTest::keyClick(form_->Canvas->OGLRenderPanel, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs_.Asked.size(), 3);
    }

    // A side file may name any file as its project: one the editor could not
    // have kept a project at comes back as an untitled project, and neither
    // Return nor Ctrl+S writes over it.
    void aSideFileNamingAnyFileGivesAnUntitledProject() {
        const QString victim = dir_.filePath(QStringLiteral("victim/important.txt"));
        QVERIFY(QDir().mkpath(QFileInfo(victim).absolutePath()));
        QVERIFY(test::WriteFile(victim, "important"));
        const QString link = dir_.filePath(QStringLiteral("proj/link.VKP"));
        QVERIFY(QFile::link(victim, link));
        for (const QString& path : {victim, link}) {
            QDir(folder_).removeRecursively();
            copyTime_ = QDateTime::currentDateTimeUtc().addSecs(-60);
            LeaveCopy(path, copyTime_);
            if (QTest::currentTestFailed()) return;
            QVERIFY(StartAnswering({}, {}));
            QTRY_COMPARE(Caption(), QStringLiteral("Untitled.VKP* - Velkon Editor v1.97"));
            QCOMPARE(dialogs_.Lists.size(), size_t(1));
            QCOMPARE(dialogs_.Lists.front().Rows, QStringList{QStringLiteral("Untitled.VKP (%1)").arg(Local(copyTime_))});
            QCOMPARE(form_->Scene.Layers.At(0)->Left, 200.0);
            // Ctrl+S of a project without a file asks where (the script cancels).
            QTest::keyClick(form_->Canvas->OGLRenderPanel, Qt::Key_S, Qt::ControlModifier);
            QVERIFY2(dialogs_.Asked.last().startsWith(QStringLiteral("file:")), qPrintable(dialogs_.Asked.join('\n')));
            QCOMPARE(test::ReadFile(victim), QByteArray("important"));
            QVERIFY(QFileInfo(link).isSymLink());
            StopWindow();
        }
    }

    // Many copies left: one question lists them all, newest first; the
    // button discards them all, one row is then restored, OK does it.
    // A file of a name no editor gives its copies is left alone.
    void oneQuestionListsEveryCopyNewestFirst() {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QStringList expected;
        constexpr int kCopies = 40;
        for (int i = 0; i < kCopies; ++i) {
            // Written in no order of time: the list puts them in order.
            const int minutes = (i * 17) % kCopies + 1;
            const QString path = dir_.filePath(QStringLiteral("proj/p%1.VKP").arg(minutes));
            LeaveCopy(path, now.addSecs(-60 * minutes), minutes);
            if (QTest::currentTestFailed()) return;
        }
        for (int minutes = 1; minutes <= kCopies; ++minutes)
            expected << QStringLiteral("%1 (%2)").arg(
                QDir::toNativeSeparators(dir_.filePath(QStringLiteral("proj/p%1.VKP").arg(minutes))),
                Local(now.addSecs(-60 * minutes)));
        // Someone else's file named like a copy, with a pattern for its id.
        QJsonObject info{{QStringLiteral("format"), QStringLiteral("VelkonRecovery 1")},
                         {QStringLiteral("project"), project_},
                         {QStringLiteral("time"), now.toString(Qt::ISODateWithMs)},
                         {QStringLiteral("copy"), QStringLiteral("*.1.VKP")}};
        QVERIFY(test::WriteFile(folder_ + QStringLiteral("/*.info"), QJsonDocument(info).toJson()));
        QVERIFY(test::WriteFile(folder_ + QStringLiteral("/*.1.VKP"), "[Project]\r\n"));

        int questions = 0;
        QStringList rows, afterAll;
        TModalAnswer answer([&](QWidget* w) {
            auto* dialog = qobject_cast<TListChoiceDialog*>(w);
            QVERIFY(dialog);
            ++questions;
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("Rows"));
            QVERIFY(list);
            rows = Column(list, 1);
            QVERIFY(list->topLevelItemCount() > 5);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("All")), Qt::LeftButton);
            afterAll = Column(list, 0);
            list->clearSelection();
            list->topLevelItem(5)->setSelected(true);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Choice1")), Qt::LeftButton);
            QCOMPARE(list->topLevelItem(5)->text(0), QStringLiteral("Visszaállítja"));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QVERIFY(StartWindow(RealDialogs, {other_}));
        QTRY_VERIFY(answer.Came());
        QTRY_COMPARE(Caption(), QStringLiteral("p6.VKP* - Velkon Editor v1.97"));
        QCOMPARE(questions, 1);
        QCOMPARE(rows, expected);
        QCOMPARE(afterAll, QStringList(kCopies, QStringLiteral("Elveti")));
        QCOMPARE(form_->Scene.Layers.At(0)->Left, 6.0);
        // Every other copy went; this editor's own copy and the stranger's files are left.
        TRecoveryDriver* recovery = form_->Document.Recovery();
        QVERIFY(recovery);
        for (const QString& name : CopyFiles())
            QVERIFY2(name.startsWith(recovery->Store().Id()) || name.startsWith(QLatin1Char('*')), qPrintable(name));
        QVERIFY(QFileInfo::exists(folder_ + QStringLiteral("/*.info")));
        QVERIFY(QFileInfo::exists(folder_ + QStringLiteral("/*.1.VKP")));
    }

    // A side file that is a link to a FIFO does not hold up the start: the
    // command line's project opens at once.
    void aFifoInTheFolderDoesNotHoldUpTheStart() {
        LeaveCrashedCopy();
        if (QTest::currentTestFailed()) return;
        const QString fifo = dir_.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, folder_ + QStringLiteral("/0123456789abcdef0123456789abcdef.info")));
        // Should the start wait on it, a writer lets it go after 4 s: the test then fails instead of hanging.
        std::atomic<bool> done{false};
        std::thread unblock([&] {
            for (int i = 0; i < 400 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            while (!done) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        QElapsedTimer clock;
        clock.start();
        const bool started = StartAnswering({project_}, {std::vector<int>{TRecoveryQuestion::choiceDiscard}});
        (void)QTest::qWaitFor([&] { return Caption() == QStringLiteral("demo.VKP - Velkon Editor v1.97"); }, 10000);
        const qint64 took = clock.elapsed();
        done = true;
        unblock.join();
        QVERIFY(started);
        QCOMPARE(Caption(), QStringLiteral("demo.VKP - Velkon Editor v1.97"));
        QVERIFY2(took < 4000, qPrintable(QStringLiteral("the start took %1 ms").arg(took)));
        // The real copy was still offered.
        QCOMPARE(dialogs_.Lists.size(), size_t(1));
        QCOMPARE(dialogs_.Lists.front().Rows, QStringList{Row()});
    }

    // With the automatic stop off, an edit made just before F1 is in a copy
    // while the scene plays on; an edit made before a mouse button went down
    // is in a copy while the button is held, and the drag's result after.
    void aCopyIsWrittenWhilePlayingAndWhileAButtonIsHeld() {
        LeaveCrashedCopy(); // the project file
        QDir(folder_).removeRecursively();
        QVERIFY(StartWindow(ScriptedDialogs, {project_}));
        QTRY_COMPARE(Caption(), QStringLiteral("demo.VKP - Velkon Editor v1.97"));
        QTRY_VERIFY(form_->Document.Recovery());
        TRecoveryDriver* recovery = form_->Document.Recovery();
        TImagesItem* ball = form_->Scene.Layers.At(0);
        form_->Document.Playback.AutoStop = false;

        form_->State.Undo.Record(TUndoBuffer::kindCommandAdd);
        ball->Base.Track[0].Add(CommandName(cmdMoveTo), std::make_unique<TCommandItem>(cmdMoveTo, "400", "20", "1"));
        ball->Left = 150;
        form_->Scene.Saved = false;
        QTest::keyClick(form_->Canvas->OGLRenderPanel, Qt::Key_F1);
        QVERIFY(form_->Scene.Playing);
        QTRY_VERIFY_WITH_TIMEOUT(OwnCopiedLeft() >= 0, 7000);
        QVERIFY(form_->Scene.Playing);
        QCOMPARE(OwnCopiedLeft(), 150.0);
        QVERIFY(ball->Left != 150.0);
        QTest::keyClick(form_->Canvas->OGLRenderPanel, Qt::Key_F1);
        QVERIFY(!form_->Scene.Playing);
        QCOMPARE(ball->Left, 150.0);

        // A button goes down after an edit and stays down while the layer moves.
        recovery->Dragging = [] { return true; };
        form_->State.Undo.Record(-TUndoBuffer::kindKeyboardMove);
        ball->Left = 170;
        QWidget* canvas = form_->Canvas->OGLRenderPanel;
        const QPointF at(600, 500);
        QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, canvas->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &release);
        ball->Left = 500;
        form_->State.Changes.Announce(TChange::LayerValues);
        QTRY_COMPARE_WITH_TIMEOUT(OwnCopiedLeft(), 170.0, 7000);
        QTest::qWait(1500);
        QCOMPARE(OwnCopiedLeft(), 170.0);
        recovery->Dragging = [] { return false; };
        QTRY_COMPARE_WITH_TIMEOUT(OwnCopiedLeft(), 500.0, 7000);
    }
};

VELKON_UI_TEST_MAIN(RecoveryTest)
#include "recovery.moc"
