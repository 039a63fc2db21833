#pragma once

#include "model/dialogs.h"
#include "project/recoverystore.h"

#include <QList>
#include <QString>
#include <optional>

namespace velkon {

// The one question at start about the copies that editors which did not end
// normally left: a list, newest first, where each copy is kept for the next
// start, restored (one at most: one project is open at a time) or
// discarded, and a button discards them all. The newest copy is restored
// unless told otherwise, but never by default when its project file changed
// since the copy's editing began: the row says so, and the copy is kept.
class TRecoveryQuestion {
public:
    enum TChoice { choiceKeep = 0, choiceRestore = 1, choiceDiscard = 2 };

    explicit TRecoveryQuestion(QList<TRecoveryCopy> copies);

    // The copies in the order of the rows.
    const QList<TRecoveryCopy>& Copies() const { return copies_; }
    const TListChoice& List() const { return list_; }

    // What an answer of the list dialog (nullopt: cancelled, everything
    // stays) asks for.
    struct TPlan {
        std::optional<TRecoveryCopy> Restore;
        QList<TRecoveryCopy> Discard;
    };
    TPlan Plan(const std::optional<std::vector<int>>& answer) const;

    // The row of one copy: the project's whole path (or the untitled name),
    // when the copy was made, and whether the file changed since.
    static QString RowText(const TRecoveryCopy& copy);

private:
    QList<TRecoveryCopy> copies_;
    TListChoice list_;
};

} // namespace velkon
