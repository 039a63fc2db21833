#include "edit/commandlist/durationfromspeed.h"

#include "engine/params.h"
#include "model/dialogs.h"

#include <QCoreApplication>
#include <cmath>

namespace velkon {

std::optional<double> AskSpeed(TDialogs& dialogs) {
    const std::optional<QString> answer =
        dialogs.InputText(QCoreApplication::translate("CommandList", "Duration változtatás"),
                          QCoreApplication::translate("CommandList", "Sebesség:"), QString());
    if (!answer) return std::nullopt;
    const std::optional<double> speed = ReadDecimal(*answer);
    if (speed && std::isfinite(*speed) && *speed > 0) return speed;
    dialogs.Message(
        QCoreApplication::translate("CommandList", "Hibás sebesség: \"%1\"! A sebesség 0-nál nagyobb szám legyen.")
            .arg(answer->left(40)));
    return std::nullopt;
}

QString DurationAtSpeed(double distance, double speed) {
    return FormatNumber(std::nearbyint(distance / speed * 1000.0) / 1000.0);
}

} // namespace velkon
