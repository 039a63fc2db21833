#include "editor/listchoicedialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velkon {

TListChoiceDialog::TListChoiceDialog(const TListChoice& list, QWidget* parent)
    : QDialog(parent), list_(list), choices_(list.Checked(list.Initial)), rows_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("ListChoiceDialog"));
    setWindowTitle(list_.Caption);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(list_.Text, this);
    text->setWordWrap(true);
    layout->addWidget(text);

    rows_->setObjectName(QStringLiteral("Rows"));
    rows_->setColumnCount(2);
    rows_->setHeaderHidden(true);
    rows_->setRootIsDecorated(false);
    rows_->setUniformRowHeights(true);
    rows_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QList<QTreeWidgetItem*> items;
    items.reserve(list_.Rows.size());
    for (const QString& row : list_.Rows) {
        items << new QTreeWidgetItem(QStringList{QString(), row});
        items.back()->setToolTip(1, row);
    }
    rows_->addTopLevelItems(items);
    Show();
    rows_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    if (!items.isEmpty()) rows_->setCurrentItem(items.first());
    layout->addWidget(rows_);

    auto* buttons = new QHBoxLayout;
    for (int choice = 0; choice < list_.Choices.size(); ++choice) {
        auto* button = new QPushButton(list_.Choices[choice], this);
        button->setObjectName(QStringLiteral("Choice%1").arg(choice));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, choice] { GiveSelected(choice); });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    if (list_.AllChoice >= 0) {
        auto* all = new QPushButton(list_.AllButton, this);
        all->setObjectName(QStringLiteral("All"));
        all->setAutoDefault(false);
        connect(all, &QPushButton::clicked, this, [this] { GiveAll(); });
        buttons->addWidget(all);
    }
    layout->addLayout(buttons);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    // As wide as the longest row with its choice, within the screen.
    const QFontMetrics metrics = rows_->fontMetrics();
    int rowWidth = 0, choiceWidth = 0;
    for (const QString& row : list_.Rows)
        rowWidth = std::max(rowWidth, metrics.horizontalAdvance(row));
    for (const QString& choice : list_.Choices)
        choiceWidth = std::max(choiceWidth, metrics.horizontalAdvance(choice));
    const int widest = screen() ? screen()->availableGeometry().width() * 9 / 10 : 1200;
    resize(std::clamp(rowWidth + choiceWidth + 96, 720, std::max(720, widest)), 420);
}

void TListChoiceDialog::Show() {
    for (int row = 0; row < rows_->topLevelItemCount(); ++row)
        rows_->topLevelItem(row)->setText(0, list_.Choices.value(choices_[static_cast<size_t>(row)]));
}

void TListChoiceDialog::GiveSelected(int choice) {
    std::vector<int> selected;
    for (QTreeWidgetItem* item : rows_->selectedItems())
        selected.push_back(rows_->indexOfTopLevelItem(item));
    std::sort(selected.begin(), selected.end());
    choices_ = list_.Give(choices_, selected, choice);
    Show();
}

void TListChoiceDialog::GiveAll() {
    std::vector<int> all(static_cast<size_t>(list_.Rows.size()));
    for (size_t row = 0; row < all.size(); ++row)
        all[row] = static_cast<int>(row);
    choices_ = list_.Give(choices_, all, list_.AllChoice);
    Show();
}

std::optional<std::vector<int>> TListChoiceDialog::Ask(const TListChoice& list, QWidget* parent) {
    TListChoiceDialog dialog(list, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choices();
}

} // namespace velkon
