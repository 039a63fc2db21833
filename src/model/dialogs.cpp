#include "model/dialogs.h"

namespace velkon {

std::vector<int> TListChoice::Give(std::vector<int> choices, const std::vector<int>& rows, int choice) const {
    choices.resize(static_cast<size_t>(Rows.size()), 0);
    if (choice < 0 || choice >= Choices.size()) return choices;
    bool given = false;
    for (const int row : rows) {
        if (row < 0 || row >= Rows.size()) continue;
        if (choice == Single && given) continue;
        if (choice == Single)
            for (int& other : choices)
                if (other == Single) other = 0;
        choices[static_cast<size_t>(row)] = choice;
        given = true;
    }
    return choices;
}

std::vector<int> TListChoice::Checked(const std::vector<int>& answer) const {
    std::vector<int> choices(static_cast<size_t>(Rows.size()), 0);
    bool single = false;
    for (size_t row = 0; row < choices.size(); ++row) {
        const int initial = row < Initial.size() ? Initial[row] : 0;
        int choice = row < answer.size() ? answer[row] : initial;
        if (choice < 0 || choice >= Choices.size()) choice = initial;
        if (choice == Single && single) choice = initial == Single ? 0 : initial;
        if (choice == Single) single = true;
        choices[row] = choice;
    }
    return choices;
}

} // namespace velkon
