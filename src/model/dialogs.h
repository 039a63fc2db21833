#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace velkon {

// What a file dialog is asked for.
struct TFileChoice {
    enum TMode { modeOpen, modeSave };
    TMode Mode = modeOpen;
    QString Title;
    QString Filter;       // for example "*.VKP"
    QString DefaultExt;   // for example "VKP"
    QString InitialDir;
    QString InitialName;
    bool Multiple = false; // several files may be chosen (ChooseFiles)
};

// A list whose every row gets one of a few choices, asked at once (the
// recovery copies at start: restore, discard or keep each). Rows start with
// Initial; one choice may be Single (at most one row has it), and AllChoice
// is the choice the "all" button gives every row.
struct TListChoice {
    QString Caption;
    QString Text;        // above the list
    QStringList Choices; // the names of the choices; 0 is the one a row falls back to
    QStringList Rows;    // one text a row, in the order shown
    std::vector<int> Initial;
    int Single = -1;    // a choice at most one row may have
    int AllChoice = -1; // the choice AllButton gives every row (-1: no such button)
    QString AllButton;

    // The choices after rows (indexes) were given choice: a Single choice
    // goes to the first of them only, and any other row that had it falls
    // back to choice 0. Indexes outside the list are passed over.
    std::vector<int> Give(std::vector<int> choices, const std::vector<int>& rows, int choice) const;
    // Answers as a dialog would return them: one valid choice a row, a
    // Single choice on one row at most (the first); anything else is the
    // row's initial choice.
    std::vector<int> Checked(const std::vector<int>& answer) const;
};

// The questions that core operations ask the user. The editor answers with
// Qt dialogs; tests and the command line answer from a script.
class TDialogs {
public:
    virtual ~TDialogs() = default;
    // Yes/No question with a question icon; No is the default.
    virtual bool AskYesNo(const QString& caption, const QString& text) = 0;
    // The same question with Yes as the default (keeping the work is the safe answer).
    virtual bool AskYesNoYesDefault(const QString& caption, const QString& text) { return AskYesNo(caption, text); }
    // One-line input box; nullopt when cancelled.
    virtual std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                             const QString& value) = 0;
    // Plain message box.
    virtual void Message(const QString& text) = 0;
    // Message box with the warning icon: the user's input was refused.
    virtual void Warning(const QString& text) { Message(text); }
    // File dialog; the chosen full path, or nullopt when cancelled.
    virtual std::optional<QString> ChooseFile(const TFileChoice& choice) = 0;
    // File dialog that may return several files; by default it asks for one.
    virtual std::optional<QStringList> ChooseFiles(const TFileChoice& choice) {
        const std::optional<QString> one = ChooseFile(choice);
        if (!one) return std::nullopt;
        return QStringList{*one};
    }
    // Colour dialog starting at colour (0x00BBGGRR); the chosen colour, or
    // nullopt when cancelled. Without a colour dialog nothing is chosen.
    virtual std::optional<uint32_t> ChooseColour(const QString& caption, uint32_t colour) {
        (void)caption;
        (void)colour;
        return std::nullopt;
    }
    // One choice for each row of a list; nullopt when cancelled (without a
    // list dialog nothing is chosen).
    virtual std::optional<std::vector<int>> ChooseForEach(const TListChoice& list) {
        (void)list;
        return std::nullopt;
    }
};

} // namespace velkon
