#pragma once

#include "engine/params.h"
#include "project/linebreaks.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velkon {

class TCommandItem;
class TImagesItem;

// The geometry form "x=..y=..w=..h=..a=..f=..", the third line of the
// command clipboard (ReadKeyPose reads it), of values rounded to whole
// numbers (halves to even).
QString GeometryText(double x, double y, double w, double h, double a, double f);
QString GeometryText(const TImagesItem& layer);

// One command as the clipboard carries it.
struct TClipboardCommand {
    int Command = 0;
    QString Param1, Param2, Param3;
};

// What a command clipboard text holds.
struct TCommandClipboard {
    QString GeometryLine; // the source layer at copy time; read when a paste adapts
    std::vector<TClipboardCommand> Commands;
};

inline const QString ClipboardHeader = QStringLiteral("VKP Clipboard");


// The clipboard text of commands copied from layer, lines ended by CR LF.
// Line breaks inside parameters would split the format: they are left out,
// and stripped (if given) tells whether any were.
QString WriteCommandClipboard(const TImagesItem& layer, const std::vector<const TCommandItem*>& commands,
                              bool* stripped = nullptr);

// Reads a clipboard text. Nothing (no error) when the text is not a command
// clipboard or holds no commands; an EVelkonError when it claims to be one but
// is broken (unreadable count or kind, fewer lines than the count needs).
// Line breaks left inside a parameter (a lone CR) are removed.
std::optional<TCommandClipboard> ReadCommandClipboard(const QString& text);

// Moves a pasted MoveTo or KeyFrame from the source layer's geometry to the
// destination layer, keeping its offset to the layer (a KeyFrame also keeps its
// size, angle and alpha relative to the layer). Other kinds stay as they are.
void AdaptPastedCommand(TClipboardCommand& command, const TKeyPose& source, const TImagesItem& destination);

} // namespace velkon
