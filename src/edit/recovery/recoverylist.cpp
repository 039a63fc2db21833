#include "edit/recovery/recoverylist.h"

#include "project/projectcommands.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace velkon {

namespace {

QString TimeText(const QDateTime& time) {
    return time.toLocalTime().toString(QCoreApplication::translate("RecoveryQuestion", "yyyy.MM.dd. HH:mm:ss"));
}

} // namespace

TRecoveryQuestion::TRecoveryQuestion(QList<TRecoveryCopy> copies) : copies_(std::move(copies)) {
    std::stable_sort(copies_.begin(), copies_.end(),
                     [](const TRecoveryCopy& a, const TRecoveryCopy& b) { return a.Time > b.Time; });
    list_.Caption = QCoreApplication::translate("RecoveryQuestion", "Helyreállítás");
    list_.Text = QCoreApplication::translate(
        "RecoveryQuestion",
        "Egy korábbi futás nem mentett változásai megmaradtak. Egyszerre egy projekt állítható vissza; "
        "a megtartott másolatokat a következő indításkor újra felkínálja.");
    list_.Choices = {QCoreApplication::translate("RecoveryQuestion", "Megtartja"),
                     QCoreApplication::translate("RecoveryQuestion", "Visszaállítja"),
                     QCoreApplication::translate("RecoveryQuestion", "Elveti")};
    list_.Single = choiceRestore;
    list_.AllChoice = choiceDiscard;
    list_.AllButton = QCoreApplication::translate("RecoveryQuestion", "Mindet elveti");
    for (const TRecoveryCopy& copy : copies_) {
        list_.Rows << RowText(copy);
        list_.Initial.push_back(choiceKeep);
    }
    // The newest copy comes back on OK, unless its file was written since.
    if (!copies_.isEmpty() && !copies_.first().ProjectChangedSince()) list_.Initial[0] = choiceRestore;
}

QString TRecoveryQuestion::RowText(const TRecoveryCopy& copy) {
    const QString name = copy.ProjectPath.isEmpty() ? QString::fromLatin1(UntitledProjectName)
                                                    : QDir::toNativeSeparators(copy.ProjectPath);
    QString row = QCoreApplication::translate("RecoveryQuestion", "%1 (%2)").arg(name, TimeText(copy.Time));
    if (const std::optional<QDateTime> changed = copy.ProjectChangedSince())
        row += QCoreApplication::translate("RecoveryQuestion",
                                           " – A projektfájl a másolat óta megváltozott (%1)")
                   .arg(TimeText(*changed));
    return row;
}

TRecoveryQuestion::TPlan TRecoveryQuestion::Plan(const std::optional<std::vector<int>>& answer) const {
    TPlan plan;
    if (!answer) return plan;
    const std::vector<int> choices = list_.Checked(*answer);
    for (qsizetype row = 0; row < copies_.size(); ++row) {
        const int choice = choices[static_cast<size_t>(row)];
        if (choice == choiceRestore)
            plan.Restore = copies_[row];
        else if (choice == choiceDiscard)
            plan.Discard << copies_[row];
    }
    return plan;
}

} // namespace velkon
