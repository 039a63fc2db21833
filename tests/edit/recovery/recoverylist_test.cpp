// The start's one question about the recovery copies left behind: its rows,
// newest first, what each row starts with, how choices are given, and what
// an answer asks for.
#include "edit/recovery/recoverylist.h"
#include "model/dialogs.h"
#include "project/recoverystore.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>


using namespace velkon;

namespace {

using Q = TRecoveryQuestion;

QDateTime At(const char* iso) {
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
}

QString Local(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss"));
}

TRecoveryCopy Copy(const QString& id, const QString& project, const QDateTime& time, TFileStamp base = {}) {
    TRecoveryCopy copy;
    copy.Id = id;
    copy.File = QStringLiteral("/r/") + id + QStringLiteral(".1.VKP");
    copy.ProjectPath = project;
    copy.Time = time;
    copy.Base = base;
    return copy;
}

// The rows come newest first and show the whole path, the time, and that
// the project file changed since; OK restores the newest copy unless its
// file changed, and keeps the others.
TEST(RecoveryQuestion, RowsNewestFirstWithTheWholePathAndTheChangedFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString changed = dir.filePath(QStringLiteral("changed.VKP"));
    const QString same = dir.filePath(QStringLiteral("same.VKP"));
    ASSERT_TRUE(test::WriteFile(changed, "old"));
    ASSERT_TRUE(test::WriteFile(same, "same"));
    const TFileStamp before = TFileStamp::Of(changed);
    const TFileStamp sameStamp = TFileStamp::Of(same);
    ASSERT_TRUE(test::WriteFile(changed, "newer save"));
    const QDateTime changedAt = QFileInfo(changed).lastModified().toUTC();

    struct TCase {
        const char* What;
        QList<TRecoveryCopy> Copies; // in any order
        QStringList Rows;            // expected, newest first
        std::vector<int> Initial;
    };
    const QDateTime t1 = At("2026-12-11T09:00:00.000Z"), t2 = At("2026-12-11T10:00:00.000Z"),
                    t3 = At("2026-12-11T11:00:00.000Z");
    const QString changedRow = QStringLiteral("%1 (%2) – A projektfájl a másolat óta megváltozott (%3)")
                                   .arg(QDir::toNativeSeparators(changed), Local(t2), Local(changedAt));
    const TCase cases[] = {
        {"one copy, file as it was",
         {Copy("a", same, t2, sameStamp)},
         {QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(same), Local(t2))},
         {Q::choiceRestore}},
        {"one copy, file saved since: kept, not restored",
         {Copy("a", changed, t2, before)},
         {changedRow},
         {Q::choiceKeep}},
        {"newest first; only the newest restores",
         {Copy("a", same, t1, sameStamp), Copy("b", QString(), t3), Copy("c", changed, t2, before)},
         {QStringLiteral("Untitled.VKP (%1)").arg(Local(t3)), changedRow,
          QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(same), Local(t1))},
         {Q::choiceRestore, Q::choiceKeep, Q::choiceKeep}},
        {"the newest changed: nothing restores by itself",
         {Copy("a", same, t1, sameStamp), Copy("c", changed, t2, before)},
         {changedRow, QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(same), Local(t1))},
         {Q::choiceKeep, Q::choiceKeep}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const Q question(c.Copies);
        EXPECT_EQ(question.List().Caption, QStringLiteral("Helyreállítás"));
        EXPECT_EQ(question.List().Rows, c.Rows);
        EXPECT_EQ(question.List().Initial, c.Initial);
        EXPECT_EQ(question.List().Choices,
                  (QStringList{QStringLiteral("Megtartja"), QStringLiteral("Visszaállítja"), QStringLiteral("Elveti")}));
        ASSERT_EQ(question.Copies().size(), c.Copies.size());
        for (qsizetype i = 1; i < question.Copies().size(); ++i)
            EXPECT_GE(question.Copies()[i - 1].Time, question.Copies()[i].Time);
    }
}

// Giving a choice to rows, as the dialog's buttons do: restoring is for one
// row only, the row that had it falls back to keeping.
TEST(RecoveryQuestion, GivingChoices) {
    TListChoice list;
    list.Choices = {QStringLiteral("keep"), QStringLiteral("restore"), QStringLiteral("discard")};
    list.Rows = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    list.Initial = {1, 0, 0};
    list.Single = 1;
    list.AllChoice = 2;
    struct TCase {
        const char* What;
        std::vector<int> Now, Rows;
        int Choice;
        std::vector<int> After;
    };
    const TCase cases[] = {
        {"restore another row: the first falls back", {1, 0, 0}, {2}, 1, {0, 0, 1}},
        {"restore two rows: only the first of them", {0, 0, 0}, {1, 2}, 1, {0, 1, 0}},
        {"discard two rows", {1, 0, 0}, {0, 2}, 2, {2, 0, 2}},
        {"all rows discarded", {1, 0, 2}, {0, 1, 2}, 2, {2, 2, 2}},
        {"rows outside the list and unknown choices change nothing", {1, 0, 0}, {-1, 3}, 2, {1, 0, 0}},
        {"an unknown choice", {1, 0, 0}, {1}, 7, {1, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(list.Give(c.Now, c.Rows, c.Choice), c.After);
    }
    // Answers are checked as a dialog would give them.
    struct TCheck {
        std::vector<int> Answer, Checked;
    };
    const TCheck checks[] = {
        {{2, 1, 1}, {2, 1, 0}}, // a second restore keeps
        {{9, -1}, {1, 0, 0}},   // unknown choices and missing rows: the initial ones
        {{0, 0, 2}, {0, 0, 2}},
    };
    for (const TCheck& c : checks)
        EXPECT_EQ(list.Checked(c.Answer), c.Checked);
}

// What an answer asks for: the copy to restore, the ones to discard; a
// cancelled question changes nothing.
TEST(RecoveryQuestion, PlanOfAnAnswer) {
    const QList<TRecoveryCopy> copies{Copy("old", QStringLiteral("/p/old.VKP"), At("2026-12-11T09:00:00.000Z")),
                                      Copy("new", QStringLiteral("/p/new.VKP"), At("2026-12-11T11:00:00.000Z")),
                                      Copy("mid", QStringLiteral("/p/mid.VKP"), At("2026-12-11T10:00:00.000Z"))};
    const Q question(copies);
    struct TCase {
        const char* What;
        std::optional<std::vector<int>> Answer;
        QString Restore;
        QStringList Discard;
    };
    const TCase cases[] = {
        {"cancelled", std::nullopt, QString(), {}},
        {"OK as it opens", question.List().Initial, QStringLiteral("new"), {}},
        {"restore the oldest, discard the newest",
         std::vector<int>{Q::choiceDiscard, Q::choiceKeep, Q::choiceRestore}, QStringLiteral("old"),
         {QStringLiteral("new")}},
        {"discard all", std::vector<int>{2, 2, 2}, QString(),
         {QStringLiteral("new"), QStringLiteral("mid"), QStringLiteral("old")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const Q::TPlan plan = question.Plan(c.Answer);
        EXPECT_EQ(plan.Restore ? plan.Restore->Id : QString(), c.Restore);
        QStringList discard;
        for (const TRecoveryCopy& copy : plan.Discard)
            discard << copy.Id;
        EXPECT_EQ(discard, c.Discard);
    }
}

} // namespace
