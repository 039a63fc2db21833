#include "edit/commandlist/durationfromspeed.h"
#include "model/scripteddialogs.h"

#include <gtest/gtest.h>

namespace velkon {
namespace {

// The command list and the keyframe editor ask for the speed the same way.
TEST(DurationFromSpeed, TheSpeedIsAPositiveNumberInEitherDecimalForm) {
    const struct {
        const char* answer;
        std::optional<double> speed;
    } cases[] = {
        {"100", 100}, {"1,5", 1.5}, {"1.5", 1.5}, {" 20 ", 20}, // as typed
        {"0", std::nullopt}, {"-5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"1e999", std::nullopt}, // no finite speed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        TScriptedDialogs dialogs;
        dialogs.TextAnswers.push_back(QString::fromLatin1(c.answer));
        EXPECT_EQ(AskSpeed(dialogs), c.speed);
        EXPECT_EQ(dialogs.Asked.value(0), QStringLiteral("input:Duration változtatás|Sebesség:|"));
        EXPECT_EQ(dialogs.Messages.size(), c.speed ? 0 : 1);
        if (!c.speed) {
            EXPECT_TRUE(dialogs.Messages.value(0).startsWith(QStringLiteral("Hibás sebesség")));
        }
    }
    TScriptedDialogs cancelled;
    cancelled.TextAnswers.push_back(std::nullopt);
    EXPECT_EQ(AskSpeed(cancelled), std::nullopt);
    EXPECT_TRUE(cancelled.Messages.isEmpty()) << "a cancel is no wrong answer";
}

TEST(DurationFromSpeed, DurationsKeepThousandthsWithADecimalComma) {
    EXPECT_EQ(DurationAtSpeed(100, 150), QStringLiteral("0,667"));
    EXPECT_EQ(DurationAtSpeed(150, 100), QStringLiteral("1,5"));
    EXPECT_EQ(DurationAtSpeed(300, 150), QStringLiteral("2"));
    EXPECT_EQ(DurationAtSpeed(3, 1.5), QStringLiteral("2"));
    EXPECT_EQ(DurationAtSpeed(0, 7), QStringLiteral("0"));
}

} // namespace
} // namespace velkon
