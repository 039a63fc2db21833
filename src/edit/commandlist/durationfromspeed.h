#pragma once

#include <QString>
#include <optional>

namespace velkon {

class TDialogs;

// "Duration sebességből", shared by the command list and the keyframe editor:
// moves get the duration a speed gives them over their distance.

// Asks for the speed in pixels per second: a positive number, "," or "."
// before a fraction. Nothing when the user cancels, or when the answer is no
// such number (then a message says why).
std::optional<double> AskSpeed(TDialogs& dialogs);

// The seconds a move over distance pixels takes at speed, to the thousandth
// as the project files keep durations ("0,667").
QString DurationAtSpeed(double distance, double speed);

} // namespace velkon
