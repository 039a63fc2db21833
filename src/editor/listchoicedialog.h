#pragma once

#include "model/dialogs.h"

#include <QDialog>

#include <optional>
#include <vector>

class QTreeWidget;

namespace velkon {

// The dialog of TDialogs::ChooseForEach: the rows in a list, each with its
// choice; a button per choice gives it to the selected rows, the "all"
// button gives its choice to every row. OK (the default button) answers the
// choices shown, Cancel (Esc) answers nothing.
class TListChoiceDialog : public QDialog {
    Q_OBJECT
public:
    TListChoiceDialog(const TListChoice& list, QWidget* parent = nullptr);

    // The choices shown now.
    const std::vector<int>& Choices() const { return choices_; }
    // Gives choice to the selected rows (a choice button's click).
    void GiveSelected(int choice);
    // Gives the all button's choice to every row.
    void GiveAll();

    // Shows the dialog; the choices when OK, nullopt when cancelled.
    static std::optional<std::vector<int>> Ask(const TListChoice& list, QWidget* parent);

private:
    void Show();

    TListChoice list_;
    std::vector<int> choices_;
    QTreeWidget* rows_;
};

} // namespace velkon
